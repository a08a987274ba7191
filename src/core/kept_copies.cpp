#include "core/kept_copies.h"

#include "core/file_steps.h"
#include "core/file_texts.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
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

// A regular file itself, no link to one.
bool isPlainFile(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

KeptCopies takeStockOfKeptCopies(const QString& path)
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
    if (kept.empty() && temporaries.empty())
        return result;
    std::sort(kept.begin(), kept.end(), [](const KeptName& a, const KeptName& b) { return a.number < b.number; });

    // The program's own: a file of this account that is one of its temporaries too.
    std::vector<QString> own;
    for (const KeptName& name : kept) {
        struct stat info = {};
        const bool ours = ::lstat(QFile::encodeName(name.path).constData(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid() && info.st_nlink > 1 && temporaries.count({info.st_dev, info.st_ino}) > 0;
        if (ours)
            own.push_back(name.path);
        else
            result.copies.append(name.path);
    }
    const QByteArray target = QFile::encodeName(path);
    struct stat atName = {};
    if (::lstat(target.constData(), &atName) != 0 && errno == ENOENT) {
        // The newest of the program's own is what lay at the name last. Where another program's
        // version lay there, the save that moved it away had its new version waiting under a
        // temporary name: the newest kept copy is then that version.
        QString back;
        if (!own.empty())
            back = own.back();
        else if (!temporaries.empty() && !result.copies.isEmpty() && isPlainFile(result.copies.constLast()))
            back = result.copies.constLast();
        if (!back.isEmpty() && renameNoReplace(QFile::encodeName(back), target) == 0) {
            result.takenBack = back;
            if (!own.empty() && own.back() == back)
                own.pop_back();
            else
                result.copies.removeLast();
            qWarning().noquote() << "[Datei] Speichern war abgebrochen, die Datei fehlte: vorige Fassung"
                                 << "zurueckgelegt:" << quotedPath(back) << "->" << quotedPath(path);
        }
    }
    for (const QString& name : own) {
        if (::unlink(QFile::encodeName(name).constData()) != 0)
            continue;
        result.removed.append(name);
        qInfo().noquote() << "[Datei] Fassung des Programms aus einem abgebrochenen Speichern entfernt:"
                          << quotedPath(name);
    }
    // A temporary name the file itself still has (a save ended between its exchange and its end):
    // the file keeps its name, and nothing is lost with the second one.
    if (::lstat(target.constData(), &atName) == 0 && S_ISREG(atName.st_mode)) {
        const auto found = temporaries.find({atName.st_dev, atName.st_ino});
        if (found != temporaries.end())
            ::unlink(found->second.constData());
    }
    return result;
}

} // namespace klarvis::datafile
