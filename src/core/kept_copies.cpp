#include "core/kept_copies.h"

#include "core/file_steps.h"
#include "core/file_texts.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "core/temporaries.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace klarvis::datafile {

namespace {

using FileId = std::pair<dev_t, ino_t>;

struct KeptName
{
    int number = 0; // 0 for "<file>.fremd"
    QString path;
};

} // namespace

KeptCopies takeStockOfKeptCopies(const QString& path, const QList<OwnVersion>* removal)
{
    KeptCopies result;
    const QFileInfo file(path);
    const QDir folder(file.absolutePath());
    const QString escaped = QRegularExpression::escape(file.fileName());
    const QRegularExpression keptName(QStringLiteral("^%1%2(?:\\.([1-9][0-9]{0,6}))?$")
                                          .arg(escaped, QRegularExpression::escape(HeldVersions::kOtherVersionSuffix)));
    const QRegularExpression temporaryName(QStringLiteral("^%1%2[A-Za-z0-9]{%3}$")
                                               .arg(escaped, QRegularExpression::escape(kTemporaryMark))
                                               .arg(kTemporaryLetters));
    std::vector<KeptName> kept;
    // The files under the program's own temporary names of `path`, by what file they are.
    std::map<FileId, QByteArray> temporaries;
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (const QRegularExpressionMatch match = keptName.match(name); match.hasMatch()) {
            kept.push_back({match.captured(1).toInt(), folder.filePath(name)});
            continue;
        }
        if (!temporaryName.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(folder.filePath(name));
        struct stat info = {};
        if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            temporaries[{info.st_dev, info.st_ino}] = native;
    }
    QList<OwnVersion> record = readOwnVersions(path);
    const bool recordLies = QFileInfo::exists(ownVersionRecordPath(path));
    if (removal)
        record += *removal;
    else if (kept.empty() && temporaries.empty() && !recordLies)
        return result;
    std::sort(kept.begin(), kept.end(), [](const KeptName& a, const KeptName& b) { return a.number < b.number; });

    // A temporary name that a file at the list's name or at a kept name has as well is a second
    // name a save gave it: it goes, and the bytes stay under the other name.
    const QByteArray target = QFile::encodeName(path);
    std::vector<QString> withNames{path};
    for (const KeptName& name : kept)
        withNames.push_back(name.path);
    for (const QString& named : withNames) {
        struct stat info = {};
        if (::lstat(QFile::encodeName(named).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const auto found = temporaries.find({info.st_dev, info.st_ino});
        if (found == temporaries.end())
            continue;
        ::unlink(found->second.constData());
        temporaries.erase(found);
    }

    // A file under a temporary name the record gives the version that lay at the list's name,
    // which a save gave it to take it away, that the record does not prove: what another program
    // renamed onto the kept name in that moment. It is kept, not left to the sweep.
    QStringList listNames;
    for (const OwnVersion& version : std::as_const(record)) {
        if (version.wasList)
            listNames += version.names;
    }
    for (auto it = temporaries.begin(); it != temporaries.end();) {
        const QString temporary = QFile::decodeName(it->second);
        if (!listNames.contains(QFileInfo(temporary).fileName()) || provenOwnVersion(temporary, record)) {
            ++it;
            continue;
        }
        const SetAside aside = setAsideEntry(temporary, path, HeldVersions::kOtherVersionSuffix);
        qWarning().noquote() << "[Datei] Unbekannte Fassung unter einem Namen des Programms bleibt:"
                             << quotedPath(aside.ok && !aside.path.isEmpty() ? aside.path : temporary);
        if (aside.ok && !aside.path.isEmpty())
            result.copies.append(aside.path);
        it = temporaries.erase(it);
    }

    // The program's own: this account's file of one name that is still the very file a save
    // recorded and holds the bytes it recorded. Anything else is a copy for the user, whoever
    // made it: a version another program wrote into the file, a second name the user gave it.
    struct Own
    {
        QString path;
        bool wasList = false;
    };
    std::vector<Own> own;
    // Copies proven only as far as a version may go back at the list's empty name (the file
    // system keeps no birth time): they stay unless one goes back.
    std::vector<Own> ownToPutBack;
    for (const KeptName& name : kept) {
        if (const OwnVersion* version = provenOwnVersion(name.path, record)) {
            own.push_back({name.path, version->wasList});
            continue;
        }
        result.copies.append(name.path);
        if (const OwnVersion* version = provenOwnVersion(name.path, record, Proof::ToPutBack))
            ownToPutBack.push_back({name.path, version->wasList});
    }
    if (removal) {
        // The folder goes: the list at its name and under the program's temporary names goes where
        // it is the program's own, and is kept under a kept name where it is not (another program
        // wrote into it, the user put it there).
        std::vector<QString> left;
        struct stat atName = {};
        if (::lstat(target.constData(), &atName) == 0)
            left.push_back(path);
        for (const auto& [id, temporary] : temporaries)
            left.push_back(QFile::decodeName(temporary));
        for (const QString& entry : left) {
            if (provenOwnVersion(entry, record)) {
                own.push_back({entry, false});
                continue;
            }
            struct stat info = {};
            if (::lstat(QFile::encodeName(entry).constData(), &info) != 0 || !isOwnFileOfOneName(info))
                continue;
            const SetAside aside = setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
            qWarning().noquote() << "[Datei] Unbekannte Fassung aus einem abgebrochenen Entfernen bleibt:"
                                 << quotedPath(aside.ok && !aside.path.isEmpty() ? aside.path : entry);
            if (aside.ok && !aside.path.isEmpty())
                result.copies.append(aside.path);
        }
    }
    struct stat atName = {};
    if (!removal && ::lstat(target.constData(), &atName) != 0 && errno == ENOENT) {
        // Only what the program can prove was the list goes back: the version it held, which lay
        // there. Where another version had taken its place, the save had written its own whole
        // before the list's name was left empty: that one takes the name, as the save would have.
        QString back;
        bool wasList = false;
        for (const std::vector<Own>* candidates : {&own, &ownToPutBack}) {
            for (auto it = candidates->crbegin(); it != candidates->crend() && back.isEmpty(); ++it) {
                if (it->wasList) {
                    back = it->path;
                    wasList = true;
                }
            }
        }
        for (const std::vector<Own>* candidates : {&own, &ownToPutBack}) {
            for (auto it = candidates->crbegin(); it != candidates->crend() && back.isEmpty(); ++it)
                back = it->path;
        }
        for (auto it = temporaries.cbegin(); it != temporaries.cend() && back.isEmpty(); ++it) {
            const QString temporary = QFile::decodeName(it->second);
            const OwnVersion* version = provenOwnVersion(temporary, record, Proof::ToPutBack);
            if (version && !version->wasList)
                back = temporary;
        }
        // What is to be said of it lies with the record before the list is back, so that a run
        // killed at any moment after leaves it to the next start.
        if (!back.isEmpty())
            journalNotice(path,
                          DataNotice::putBack(wasList ? DataNotice::Kind::ListTakenBack
                                                      : DataNotice::Kind::SavedVersionPutInPlace,
                                              path),
                          back);
        const bool wentBack = !back.isEmpty() && renameNoReplace(QFile::encodeName(back), target) == 0;
        // What was to go back stays where it is, whether it went or not: it is the list's only
        // version left, and it is said as a copy where it could not go back.
        if (!back.isEmpty()) {
            own.erase(std::remove_if(own.begin(), own.end(), [&back](const Own& o) { return o.path == back; }),
                      own.end());
        }
        if (!back.isEmpty() && !wentBack && !result.copies.contains(back)) {
            result.copies.append(back);
            qWarning().noquote() << "[Datei] Speichern war abgebrochen, die Datei fehlte; ihre Fassung liess sich"
                                 << "nicht zuruecklegen und bleibt unter" << quotedPath(back);
        }
        if (wentBack) {
            result.takenBack = back;
            result.takenBackWasList = wasList;
            result.copies.removeAll(back);
            qWarning().noquote() << "[Datei] Speichern war abgebrochen, die Datei fehlte:"
                                 << (wasList ? "vorige Fassung zurueckgelegt:"
                                             : "gespeicherte Fassung an ihren Platz gelegt:")
                                 << quotedPath(back) << "->" << quotedPath(path);
        }
    }
    bool allGone = true;
    for (const Own& name : own) {
        if (!removeOwnFile(name.path)) {
            allGone = false;
            continue;
        }
        result.removed.append(name.path);
        qInfo().noquote() << "[Datei] Fassung des Programms aus einem abgebrochenen Speichern entfernt:"
                          << quotedPath(name.path);
    }
    // The record has done its work; where an own copy could not go, it stays to prove it next time.
    // What it carries to be said stays until a window said it.
    if (allGone && recordLies)
        dropOwnVersions(path);
    return result;
}

} // namespace klarvis::datafile
