#include "core/data_list_read.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/kept_copies.h"
#include "core/save_steps.h"
#include "core/system_error_text.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using namespace klarvis;

namespace {

constexpr qint64 kBound = 64;

QString path(const QString& name)
{
    return test::dataFolder() + QLatin1Char('/') + name;
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isPipe(const QString& file)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(file).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool isPlainFile(const QString& file)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Entries of the data folder as a test table writes them: "name" a file holding "alt name",
// "name/" a folder holding a file, "name@" a link that leads nowhere.
void makeEntries(const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            test::writeFile(path(entry + "inhalt.txt"), "alt");
        else if (entry.endsWith(QLatin1Char('@')))
            QVERIFY(QFile::link(path("nirgends"), path(entry.chopped(1))));
        else
            test::writeFile(path(entry), "alt " + entry.toUtf8());
    }
}

void verifyEntriesKept(const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            QCOMPARE(bytesOf(path(entry + "inhalt.txt")), QByteArray("alt"));
        else if (entry.endsWith(QLatin1Char('@')))
            QCOMPARE(QFileInfo(path(entry.chopped(1))).symLinkTarget(), path("nirgends"));
        else
            QCOMPARE(bytesOf(path(entry)), "alt " + entry.toUtf8());
    }
}

// Runs a sweep of `fileName`'s leftovers in the data folder as a start would eleven minutes on.
QStringList sweepElevenMinutesOn(const QString& fileName)
{
    const test::SweepElevenMinutesOn later;
    return datafile::removeSaveLeftovers(test::dataFolder(), fileName);
}

// Every file under `prefix`'s names in the data folder, by name, and their bytes.
QMap<QString, QByteArray> filesOf(const QString& prefix)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(test::dataFolder()).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(path(name)));
    return files;
}

// The file systems of test tables, by name: "full", "no exchange", "no flags" (neither the
// exchange, links, nor the rename that replaces nothing).
test::SaveFileSystem fileSystemNamed(const QString& name)
{
    if (name == QLatin1String("no flags"))
        return test::SaveFileSystem::NoFlagsNoLinks;
    return name == QLatin1String("no exchange") ? test::SaveFileSystem::NoExchange : test::SaveFileSystem::Full;
}

} // namespace

// What a data file may be before it is read, and what an interrupted save leaves behind.
class TestJsonDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        test::resetDataFolder();
        datafile::HeldVersions::instance().clear();
    }

    // A save of a file whose version the program holds keeps another version that lies there
    // (another program wrote it meanwhile, whether it parses or not) beside it first, and says
    // where; the same bytes are no other version whatever their time, and other bytes are one
    // although size and time are those of the held version. The program's own save makes its
    // bytes the version held; an earlier copy is never replaced.
    void saveKeepsAnotherProgramsVersion_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("other"); // what lies there before the save
        QTest::addColumn<QString>("copy");     // the suffix of the copy, empty: none

        const QByteArray held = "{\"entries\": [\"a\"]}";
        QTest::newRow("nothing changed") << "none" << held << QString();
        QTest::newRow("another version that parses") << "write" << QByteArray("{\"entries\": [\"b\", \"c\"]}") << ".fremd";
        QTest::newRow("another version that does not parse") << "write" << QByteArray("{\"entries\": [\"b") << ".fremd";
        QTest::newRow("the same bytes written again, another time") << "rewrite" << held << QString();
        QTest::newRow("other bytes of the same size, the old time") << "touch -r" << QByteArray("{\"entries\": [\"x\"]}")
                                                                    << ".fremd";
        QTest::newRow("taken away") << "remove" << QByteArray() << QString();
        QTest::newRow("the program's own save between") << "own save" << QByteArray("{\"entries\": [\"eigen\"]}")
                                                        << QString();
        QTest::newRow("beside an earlier copy") << "earlier copy" << QByteArray("{\"entries\": [\"b\"]}") << ".fremd.1";
        QTest::newRow("a file the program never read") << "not held" << QByteArray("{\"entries\": [\"b\"]}") << QString();
    }

    void saveKeepsAnotherProgramsVersion()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, other);
        QFETCH(QString, copy);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray held = "{\"entries\": [\"a\"]}";
        test::writeFile(file, held);
        const QDateTime heldTime = QFileInfo(file).lastModified();
        if (change != QLatin1String("not held"))
            versions.holdRead(file, datafile::readObject(file), true);
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        QSignalSpy whole(&versions, &datafile::HeldVersions::versionWhole);

        if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(file));
        } else if (change == QLatin1String("own save")) {
            QVERIFY(datafile::writeBytes(file, other).ok());
            QCOMPARE(kept.count(), 0);
        } else if (change != QLatin1String("none")) {
            if (change == QLatin1String("earlier copy"))
                test::writeFile(file + QStringLiteral(".fremd"), "vom ersten Mal");
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.resize(0));
            QCOMPARE(written.write(other), other.size());
            written.close();
            if (change == QLatin1String("touch -r")) {
                QFile touched(file);
                QVERIFY(touched.open(QIODevice::ReadOnly));
                QVERIFY(touched.setFileTime(heldTime, QFileDevice::FileModificationTime));
            }
        }

        const QByteArray mine = "{\"entries\": [\"a\", \"neu\"]}";
        QVERIFY(datafile::writeBytes(file, mine).ok());
        QCOMPARE(bytesOf(file), mine);
        const QStringList copies =
            QDir(test::dataFolder()).entryList({QStringLiteral("correctors.json.fremd*")}, QDir::Files, QDir::Name);
        if (copy.isEmpty()) {
            QCOMPARE(copies, QStringList());
            QCOMPARE(kept.count(), 0);
        } else {
            QCOMPARE(bytesOf(file + copy), other);
            QCOMPARE(kept.count(), 1);
            QCOMPARE(kept.first().at(0).toString(), file);
            QCOMPARE(kept.first().at(1).toString(), file + copy);
        }
        if (change == QLatin1String("earlier copy"))
            QCOMPARE(bytesOf(file + QStringLiteral(".fremd")), QByteArray("vom ersten Mal"));
        // A file saved whole ends what was said about its damage, held or not (a backup is not).
        QCOMPARE(whole.count(), change == QLatin1String("own save") ? 2 : 1);
    }

    // A link another program puts in the file's place while a save writes its temporary changed
    // no list: the save takes its place without following it and says it as the link it is.
    void linkPutInPlaceDuringASaveIsSaidAsALink()
    {
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        test::writeFile(file, "{\"entries\": [\"a\"]}");
        versions.holdRead(file, datafile::readObject(file), true);
        const QString target = path("anderswo.json");
        test::writeFile(target, "{\"entries\": [\"b\"]}");
        datafile::SaveFile save(file);
        QVERIFY(save.open().ok());
        QVERIFY(save.write("{\"entries\": []}"));
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(target, file));
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        QSignalSpy setAside(&versions, &datafile::HeldVersions::entrySetAside);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[Datei\\] Eintrag an Stelle der Datei beiseitegelegt"));
        QVERIFY(save.commit().ok());
        QVERIFY(!QFileInfo(file).isSymLink());
        QCOMPARE(bytesOf(file), QByteArray("{\"entries\": []}"));
        QCOMPARE(bytesOf(target), QByteArray("{\"entries\": [\"b\"]}"));
        QCOMPARE(kept.count(), 0);
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(setAside.first(), QVariantList({file, file + ".fremd"}));
        QVERIFY(QFileInfo(file + ".fremd").isSymLink());
    }

    // Another program that renames its version into the file's place at the very moment the
    // program closes its temporary (woken by the close) loses none of its versions: each lies in
    // the file or in a kept copy afterwards. The held file is large, so that a compare before the
    // replacement would still be reading when the other version lands.
    void versionRenamedInAtTheSaveIsKept()
    {
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray own = "{\"entries\": [\"" + QByteArray(4 * 1024 * 1024, 'a') + "\"]}";
        QVERIFY(datafile::writeBytes(file, own).ok());
        versions.holdRead(file, datafile::readObject(file, datafile::kMaxProfilesFileBytes), true);

        const int inotify = ::inotify_init1(IN_CLOEXEC);
        QVERIFY(inotify >= 0);
        const auto closeInotify = qScopeGuard([inotify] { ::close(inotify); });
        QVERIFY(::inotify_add_watch(inotify, QFile::encodeName(test::dataFolder()).constData(), IN_CLOSE_WRITE) >= 0);
        constexpr int kRounds = 20;
        std::atomic<int> armed{-1};
        std::atomic<int> renamed{0};
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            alignas(struct inotify_event) char buffer[8192];
            while (!stop) {
                struct pollfd poll = {inotify, POLLIN, 0};
                if (::poll(&poll, 1, 50) <= 0)
                    continue;
                const ssize_t got = ::read(inotify, buffer, sizeof buffer);
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                    at += ssize_t(sizeof(struct inotify_event) + event->len);
                    const int round = armed.load();
                    if (round < 0 || event->len == 0 || !std::strstr(event->name, "correctors.json.klarvis-temp-"))
                        continue;
                    if (::rename(QFile::encodeName(path(QStringLiteral("anderes-%1").arg(round))).constData(),
                                 QFile::encodeName(file).constData())
                        == 0)
                        ++renamed;
                    armed = -1;
                }
            }
        });
        const auto stopWriter = qScopeGuard([&] {
            stop = true;
            writer.join();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));
        for (int round = 0; round < kRounds; ++round) {
            test::writeFile(path(QStringLiteral("anderes-%1").arg(round)), "{\"anderes\": " + QByteArray::number(round) + "}");
            armed = round;
            QVERIFY(datafile::writeBytes(file, own).ok());
            KLARVIS_TRY_COMPARE(armed.load(), -1);
            // A version that landed just after the exchange lies in the file: the next save keeps
            // it, before the writer replaces it with its next one.
            QVERIFY(datafile::writeBytes(file, own).ok());
        }
        QCOMPARE(renamed.load(), kRounds);
        QByteArrayList found;
        for (const QString& name : QDir(test::dataFolder()).entryList({"correctors.json*"}, QDir::Files))
            found.append(bytesOf(path(name)));
        for (int round = 0; round < kRounds; ++round)
            QVERIFY2(found.contains("{\"anderes\": " + QByteArray::number(round) + "}"), qPrintable(QString::number(round)));
    }

    // A save killed at any of its steps, with the exchange or where the file system refuses it,
    // loses no version of another program's: after a start's sweep ten minutes on, the version that
    // another program had renamed into the file's place lies in the file or under a kept name,
    // never only under a temporary one. Before the file's name changes, the file is as it was.
    void killedSaveKeepsTheOtherVersion_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<bool>("fileAsItWas");
        QTest::newRow("before the check") << "check" << "full" << true;
        QTest::newRow("before the new version takes a kept name") << "name" << "full" << true;
        QTest::newRow("before the exchange") << "exchange" << "full" << true;
        QTest::newRow("right after the exchange") << "compare" << "full" << false;
        QTest::newRow("no exchange: before the new version takes a kept name") << "name" << "no exchange" << true;
        QTest::newRow("no exchange: before the old file moves away") << "move away" << "no exchange" << true;
        QTest::newRow("no exchange: before the new file takes the name") << "put in place" << "no exchange" << false;
        QTest::newRow("no flags, no links: before the new version takes a kept name")
            << "name" << "no flags" << true;
        QTest::newRow("no flags, no links: before the old file moves away") << "move away" << "no flags" << true;
        QTest::newRow("no flags, no links: before the new file takes the name")
            << "put in place" << "no flags" << false;
    }

    void killedSaveKeepsTheOtherVersion()
    {
        QFETCH(QString, step);
        QFETCH(QString, fileSystem);
        QFETCH(bool, fileAsItWas);
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        // Another program's `mv` of an older backup: its time lies far back.
        const QByteArray other = "{\"anderes\": true}";
        test::renameVersionIn(file, other, true);

        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed(step), fileSystemNamed(fileSystem),
                                test::SaveEnd::Exit));
        sweepElevenMinutesOn("correctors.json");
        const QMap<QString, QByteArray> files = filesOf("correctors.json");
        QVERIFY2(files.values().contains(other), qPrintable(QStringList(files.keys()).join(", ")));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(!it.key().contains(datafile::kTemporaryMark) || it.value() != other, qPrintable(it.key()));
        if (fileAsItWas)
            QCOMPARE(bytesOf(file), other);
    }

    // A start after a save killed at any of its steps, with the exchange or where the file system
    // refuses it, beside another program that had renamed its version in or without one, finds
    // what was kept where it lies: the list is at its name (where the save had left the name
    // empty, the version moved away goes back, and that is said), every copy left beside it holds
    // the other program's version and is named to be said, no version of the program's own is said
    // as another's or left beside the list once the sweep has run, and the user's own copies and
    // an earlier kept copy stay as they are.
    void startAfterAKilledSaveFindsWhatWasKept_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("exchangeRefused");
        QTest::addColumn<bool>("otherWriter");
        for (const auto& [step, refused] : test::killedSaveSteps()) {
            for (const bool other : {false, true}) {
                const QString row = QStringLiteral("%1, before the step \"%2\"%3")
                                        .arg(refused ? "no exchange" : "exchange", step,
                                             other ? ", another program's version renamed in" : "");
                QTest::newRow(qPrintable(row)) << step << refused << other;
            }
        }
    }

    void startAfterAKilledSaveFindsWhatWasKept()
    {
        QFETCH(QString, step);
        QFETCH(bool, exchangeRefused);
        QFETCH(bool, otherWriter);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        const QByteArray newer = "{\"eigen\": 2}";
        const QByteArray other = "{\"anderes\": true}";
        test::holdWritten(file, own);
        // The user's own copies, and a version kept at an earlier start.
        const QStringList users{"correctors.json.backup", "correctors.json.fremd-alt", "correctors.json.fremd.x"};
        for (const QString& name : users)
            test::writeFile(path(name), "vom Nutzer");
        test::writeFile(file + ".fremd", "vom ersten Mal");
        if (otherWriter)
            test::renameVersionIn(file, other);
        QVERIFY(test::endSaveAt(file, newer, test::saveStepNamed(step),
                                exchangeRefused ? test::SaveFileSystem::NoExchange : test::SaveFileSystem::Full,
                                test::SaveEnd::Exit));

        // The next start: nothing held yet.
        versions.clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QVERIFY2(isPlainFile(file), "the list's name is empty");
        const QByteArray atName = bytesOf(file);
        QVERIFY2(atName == (otherWriter ? other : own) || atName == newer, atName.constData());
        // The name was left empty only where the save had moved the file away.
        QCOMPARE(!found.takenBack.isEmpty(), step == "put in place");
        sweepElevenMinutesOn("correctors.json");
        const QMap<QString, QByteArray> files = filesOf("correctors.json");
        QStringList said;
        // A list put back leaves its record with what is to be said of it, and nothing it proves.
        const datafile::ChangeRecord record = datafile::readChangeRecord(file);
        const qsizetype recordLeft = record.lies ? 1 : 0;
        QCOMPARE(record.lies, !found.takenBack.isEmpty());
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.key() == "correctors.json.klarvis-fassungen") {
                QVERIFY(record.read && record.versions.isEmpty() && record.journal.size() == 1);
            } else if (users.contains(it.key())) {
                QCOMPARE(it.value(), QByteArray("vom Nutzer"));
            } else if (it.key() == "correctors.json.fremd") {
                QCOMPARE(it.value(), QByteArray("vom ersten Mal"));
                said.append(path(it.key()));
            } else if (it.key() != "correctors.json") {
                QVERIFY2(it.value() == other, qPrintable(it.key() + " holds " + it.value()));
                said.append(path(it.key()));
            }
        }
        QCOMPARE(found.copies, said);
        QCOMPARE(files.size(), users.size() + 1 + said.size() + recordLeft);
        if (otherWriter)
            QVERIFY(files.values().contains(other));
    }

    // Another program that writes its version INTO the list (truncates and writes, as an editor
    // saving in place does) at any step of a save that is then killed at any later step, with the
    // exchange or where the file system refuses it, loses nothing: after the next start and its
    // sweep, its version lies at the list's name or under a kept name that the start names to be
    // said, never removed as the program's own, never only under a temporary name.
    void versionWrittenIntoTheListSurvivesAKill_data()
    {
        QTest::addColumn<QString>("writeAt");
        QTest::addColumn<QString>("killAt");
        QTest::addColumn<bool>("exchangeRefused");
        // Of another size, and of the very size of the program's versions, where only the bytes
        // tell them apart.
        QTest::addColumn<QByteArray>("other");
        const QStringList steps{"look", "name", "exchange", "compare", "move away", "put in place"};
        for (const auto& [kill, refused] : test::killedSaveSteps()) {
            // Where the file's name is empty (before "put in place"), there is no file to write into.
            for (const QString& write : steps.first(steps.size() - 1)) {
                if (steps.indexOf(write) > steps.indexOf(kill)
                    || (refused && (write == "exchange" || write == "compare"))
                    || (!refused && (write == "move away" || write == "put in place")))
                    continue;
                const QString row = QStringLiteral("%1, written in before \"%2\", killed before \"%3\"")
                                        .arg(refused ? "no exchange" : "exchange", write, kill);
                QTest::newRow(qPrintable(row))
                    << write << kill << refused << QByteArray("{\"anderes\": \"hineingeschrieben\"}");
                QTest::newRow(qPrintable(row + ", of the same size"))
                    << write << kill << refused << QByteArray("{\"fremd\": 1}");
            }
        }
    }

    void versionWrittenIntoTheListSurvivesAKill()
    {
        QFETCH(QString, writeAt);
        QFETCH(QString, killAt);
        QFETCH(bool, exchangeRefused);
        QFETCH(QByteArray, other);
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        const datafile::SaveStep writeStep = test::saveStepNamed(writeAt);
        bool written = false;
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed(killAt),
                                exchangeRefused ? test::SaveFileSystem::NoExchange : test::SaveFileSystem::Full,
                                test::SaveEnd::Kill, [&](datafile::SaveStep at) {
                                    // Into whatever file lies at the list's name then, once.
                                    if (at == writeStep && !written && QFileInfo::exists(file)) {
                                        test::writeVersionInto(file, other);
                                        written = true;
                                    }
                                }));
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        sweepElevenMinutesOn("correctors.json");
        const QMap<QString, QByteArray> files = filesOf("correctors.json");
        QVERIFY2(files.values().contains(other), qPrintable(QStringList(files.keys()).join(", ")));
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QVERIFY2(!it.key().contains(datafile::kTemporaryMark), qPrintable(it.key()));
            if (it.value() == other && it.key() != "correctors.json")
                QVERIFY2(found.copies.contains(path(it.key())), qPrintable(it.key()));
        }
    }

    // A second name the user gave the list at a kept name ("ln correctors.json
    // correctors.json.fremd") survives a save killed at any of its steps, the next start and the
    // sweep, holding its bytes: a file of two names is never the program's own to remove.
    void usersHardLinkAtAKeptNameSurvives_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("exchangeRefused");
        for (const auto& [step, refused] : test::killedSaveSteps()) {
            const QString row =
                QStringLiteral("%1, killed before \"%2\"").arg(refused ? "no exchange" : "exchange", step);
            QTest::newRow(qPrintable(row)) << step << refused;
        }
    }

    void usersHardLinkAtAKeptNameSurvives()
    {
        QFETCH(QString, step);
        QFETCH(bool, exchangeRefused);
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(file + ".fremd").constData()), 0);
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed(step),
                                exchangeRefused ? test::SaveFileSystem::NoExchange : test::SaveFileSystem::Full,
                                test::SaveEnd::Kill));
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        sweepElevenMinutesOn("correctors.json");
        QCOMPARE(bytesOf(file + ".fremd"), own);
        QVERIFY(found.copies.contains(file + ".fremd"));
        QVERIFY(!found.removed.contains(file + ".fremd"));
    }

    // Where the list's name is empty, a start puts back only a version it can prove its own: never
    // the user's copy under a kept name, a copy whose bytes changed since the save recorded them,
    // or another account's file, whatever temporaries lie beside it. The list's name stays empty
    // then, and each copy is named to be said.
    void takeBackTakesOnlyTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::newRow("the user's copy beside a leftover temporary") << "user";
        QTest::newRow("the program's version written into after the save recorded it") << "changed";
        QTest::newRow("the program's version written into with bytes of its size") << "changed, same size";
        QTest::newRow("another account's file beside a leftover temporary") << "other account";
    }

    void takeBackTakesOnlyTheProgramsOwn()
    {
        QFETCH(QString, copy);
        const QString file = path("correctors.json");
        const QString kept = file + ".fremd";
        if (copy.startsWith("changed")) {
            // A removal killed once the list had gone to its kept name; then another program wrote
            // into that file.
            test::holdWritten(file, "{\"eigen\": 1}");
            QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed("put in place"),
                                    test::SaveFileSystem::NoFlagsNoLinks, test::SaveEnd::Kill));
            QVERIFY(!QFileInfo::exists(file));
            const QStringList keptNames = QDir(test::dataFolder()).entryList({"correctors.json.fremd*"}, QDir::Files);
            QCOMPARE(keptNames.size(), 1);
            QCOMPARE(path(keptNames.first()), kept);
            test::writeVersionInto(kept, copy == "changed" ? "{\"anderes\": 1}" : "{\"fremd\": 1}");
            // The save's new version stays aside too: only the copy is at stake here.
            for (const QString& name : QDir(test::dataFolder()).entryList({"correctors.json.klarvis-temp-*"}))
                QVERIFY(QFile::remove(path(name)));
            test::writeFile(file + ".klarvis-temp-Ab3xYz", "{\"rest\": 1}");
        } else {
            test::writeFile(kept, "{\"kopie\": 1}");
            test::writeFile(file + ".klarvis-temp-Ab3xYz", "{\"rest\": 1}");
            if (copy == "other account") {
                if (::geteuid() != 0)
                    QSKIP("Only root can give a file to another account");
                QVERIFY(test::giveToAnotherAccount(kept));
            }
        }
        const QByteArray before = bytesOf(kept);
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QCOMPARE(found.takenBack, QString());
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(bytesOf(kept), before);
        QCOMPARE(found.copies, QStringList{kept});
    }

    // What the user does with the list after a killed save forges no proof: the list moved to a
    // kept name keeps the number, birth and bytes the save recorded, but not a name the save gave
    // it. It stays where the user put it and is said, whether a new list took the name or the
    // name was left empty (where the program's own version goes back).
    void usersMoveOfTheListToAKeptNameIsKept_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("newList");
        for (const QString step : {"exchange", "compare"}) {
            for (const bool newList : {true, false}) {
                const QString row = QStringLiteral("killed before \"%1\", the list moved to a kept name%2")
                                        .arg(step, newList ? ", a new list written" : "");
                QTest::newRow(qPrintable(row)) << step << newList;
            }
        }
    }

    void usersMoveOfTheListToAKeptNameIsKept()
    {
        QFETCH(QString, step);
        QFETCH(bool, newList);
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed(step), test::SaveFileSystem::Full,
                                test::SaveEnd::Kill));
        const QString moved = file + ".fremd.9";
        QVERIFY(!QFileInfo::exists(moved));
        const QByteArray list = bytesOf(file);
        QCOMPARE(::rename(QFile::encodeName(file).constData(), QFile::encodeName(moved).constData()), 0);
        if (newList)
            test::writeFile(file, "{\"neu\": 1}");
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QCOMPARE(bytesOf(moved), list);
        QVERIFY2(found.copies.contains(moved), qPrintable(found.copies.join(", ")));
        QVERIFY(isPlainFile(file));
        if (newList)
            QCOMPARE(bytesOf(file), QByteArray("{\"neu\": 1}"));
    }

    // A copy that a killed save left is proven the program's own by its birth as well: the user's
    // backup restored there after the copy was deleted (the file system may hand the same number
    // back, as the record here says), or a record an older version wrote, which says no birth,
    // proves nothing, and the copy stays and is said.
    void copyNotProvenByItsBirthIsKept_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("the copy deleted and restored with its number") << "restore";
        QTest::newRow("a record of an older version") << "older record";
    }

    void copyNotProvenByItsBirthIsKept()
    {
        QFETCH(QString, act);
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        // Killed after the exchange: the version held lies under its kept name.
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed("compare"), test::SaveFileSystem::Full,
                                test::SaveEnd::Kill));
        const QString kept = file + ".fremd";
        QCOMPARE(bytesOf(kept), own);
        const QString recordPath = file + ".klarvis-fassungen";
        QJsonObject record = QJsonDocument::fromJson(bytesOf(recordPath)).object();
        QJsonArray versions = record.value("versions").toArray();
        QVERIFY(!versions.isEmpty());
        if (act == "restore") {
            QVERIFY(QFile::remove(kept));
            test::writeFile(kept, own);
            struct stat info = {};
            QCOMPARE(::lstat(QFile::encodeName(kept).constData(), &info), 0);
            for (qsizetype i = 0; i < versions.size(); ++i) {
                QJsonObject version = versions.at(i).toObject();
                if (version.value("wasList").toBool()) {
                    version.insert("device", QString::number(quint64(info.st_dev)));
                    version.insert("inode", QString::number(quint64(info.st_ino)));
                }
                versions.replace(i, version);
            }
        } else {
            for (qsizetype i = 0; i < versions.size(); ++i) {
                QJsonObject version = versions.at(i).toObject();
                version.remove("born");
                version.remove("names");
                versions.replace(i, version);
            }
        }
        record.insert("versions", versions);
        QVERIFY(QFile::remove(recordPath));
        test::writeFile(recordPath, QJsonDocument(record).toJson(QJsonDocument::Compact));
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QCOMPARE(bytesOf(kept), own);
        QVERIFY2(found.copies.contains(kept), qPrintable(found.copies.join(", ")));
        QVERIFY(!found.removed.contains(kept));
    }

    // Another program that renames its version into the file's place just before the save's own
    // step (before the exchange, or, where the file system refuses the exchange, before the old
    // file moves away or the new one takes the name) loses nothing: its version is kept under a
    // ".fremd" name and said, the file holds the program's save, and the version the program held
    // is no other version.
    void versionRenamedInBeforeTheStepIsKept_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("exchangeRefused");
        QTest::addColumn<int>("renames"); // how often the other program renames a version in there
        QTest::newRow("exchange, renamed in before it") << "exchange" << false << 1;
        QTest::newRow("no exchange, renamed in before the old file moves away") << "move away" << true << 1;
        QTest::newRow("no exchange, renamed in before the new one takes the name") << "put in place" << true << 1;
        QTest::newRow("no exchange, renamed in twice before the new one takes the name") << "put in place" << true << 2;
        QTest::newRow("no exchange, nothing renamed in") << "put in place" << true << 0;
    }

    void versionRenamedInBeforeTheStepIsKept()
    {
        QFETCH(QString, step);
        QFETCH(bool, exchangeRefused);
        QFETCH(int, renames);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        const datafile::SaveStep renameAt = test::saveStepNamed(step);
        int renamed = 0;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == renameAt && renamed < renames) {
                test::renameVersionIn(file, "{\"anderes\": " + QByteArray::number(renamed) + "}");
                ++renamed;
            }
            return exchangeRefused && at == datafile::SaveStep::Exchange ? EINVAL : 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        if (renames > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));
        if (renames > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));

        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 2}").ok());
        QCOMPARE(renamed, renames);
        QCOMPARE(bytesOf(file), QByteArray("{\"eigen\": 2}"));
        QCOMPARE(kept.count(), renames);
        const QMap<QString, QByteArray> files = filesOf("correctors.json");
        QCOMPARE(files.size(), 1 + renames);
        for (int round = 0; round < renames; ++round) {
            const QByteArray bytes = "{\"anderes\": " + QByteArray::number(round) + "}";
            QVERIFY2(files.values().contains(bytes), qPrintable(QString::number(round)));
            QVERIFY(bytesOf(kept.at(round).at(1).toString()) == bytes);
        }
        // The program's save is the version held now: the next save keeps nothing.
        datafile::setSaveStepForTest({});
        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 3}").ok());
        QCOMPARE(kept.count(), renames);
    }

    // Another program's file renamed onto the kept name the save's new version took (or the user's
    // `mv` of the list there), right before the exchange: each step acts on a name only while it
    // holds the file the save put there. The other file stays at that kept name and is said, the
    // list's name holds the save's new version, and no one's version is lost, with the exchange,
    // without it, and without links (where that name was the new version's only one).
    void fileRenamedOntoTheKeptNameStays_data()
    {
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<QString>("act");
        for (const QString fileSystem : {"full", "no exchange", "no flags"}) {
            for (const QString act : {"rename", "mv"})
                QTest::newRow(qPrintable(fileSystem + ", " + act)) << fileSystem << act;
        }
    }

    void fileRenamedOntoTheKeptNameStays()
    {
        QFETCH(QString, fileSystem);
        QFETCH(QString, act);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        const QByteArray other = "{\"anderes\": 1}";
        test::holdWritten(file, own);
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        const test::SaveFileSystem system = fileSystemNamed(fileSystem);
        const QString keptName = file + ".fremd";
        bool acted = false;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == datafile::SaveStep::Exchange && !acted) {
                acted = true;
                // The new version lies at the first kept name now.
                if (!QFileInfo::exists(keptName))
                    qWarning("the new version took no kept name");
                if (act == "rename") {
                    test::writeFile(path("anderes"), other);
                    ::rename(QFile::encodeName(path("anderes")).constData(), QFile::encodeName(keptName).constData());
                } else {
                    ::rename(QFile::encodeName(file).constData(), QFile::encodeName(keptName).constData());
                }
            }
            return test::refusedBy(system, at);
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });

        const QByteArray mine = "{\"eigen\": 2}";
        const datafile::WriteResult written = datafile::writeBytes(file, mine);
        datafile::setSaveStepForTest({});
        QVERIFY(acted);
        QVERIFY2(written.ok(), qPrintable(written.error));
        QCOMPARE(bytesOf(file), mine);
        // What the other hand put at the kept name stays there, and is said there.
        const QByteArray moved = act == "rename" ? other : own;
        QCOMPARE(bytesOf(keptName), moved);
        QCOMPARE(kept.count(), 1);
        QCOMPARE(kept.first().at(1).toString(), keptName);
        // Nothing else is left: the held version that lay at the list's name went, as its own.
        QMap<QString, QByteArray> left = filesOf("correctors.json");
        left.remove("correctors.json.klarvis-fassungen");
        QCOMPARE(left.keys(), (QStringList{"correctors.json", "correctors.json.fremd"}));
        if (act == "rename")
            QVERIFY(!left.values().contains(own));
    }

    // A save without the exchange and without links whose new version cannot leave its kept name
    // (the rename back to its temporary fails) and cannot be put in place (the list cannot be
    // moved away) fails as a whole: the list stays as it was, and the new version's kept name goes
    // by the record's temporary name, leaving nothing beside the list and nothing said.
    void failedSaveLeavesNoKeptName()
    {
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        int renames = 0;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == datafile::SaveStep::NoReplace && ++renames == 2)
                return EIO;
            if (at == datafile::SaveStep::MoveAway)
                return EIO;
            return at == datafile::SaveStep::Exchange ? EINVAL : at == datafile::SaveStep::Link ? EPERM : 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        const datafile::WriteResult written = datafile::writeBytes(file, "{\"eigen\": 2}");
        datafile::setSaveStepForTest({});
        QVERIFY(!written.ok());
        QVERIFY2(renames >= 3, qPrintable(QString::number(renames)));
        QCOMPARE(bytesOf(file), own);
        QMap<QString, QByteArray> left = filesOf("correctors.json");
        left.remove("correctors.json.klarvis-fassungen");
        QCOMPARE(left.keys(), QStringList{"correctors.json"});
        QCOMPARE(kept.count(), 0);
    }

    // A version that a start cannot put back at the list's empty name (the rename fails: the
    // file system refuses it, or a name taken meanwhile) is the list's only version left: it stays
    // where it is and is said, never removed as the program's own copy.
    void versionThatCannotGoBackStays()
    {
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", test::saveStepNamed("put in place"),
                                test::SaveFileSystem::NoExchange, test::SaveEnd::Kill));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(bytesOf(file + ".fremd"), own);
        datafile::HeldVersions::instance().clear();
        datafile::setSaveStepForTest([](datafile::SaveStep at) { return at == datafile::SaveStep::NoReplace ? EIO : 0; });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        datafile::setSaveStepForTest({});
        QCOMPARE(found.takenBack, QString());
        QCOMPARE(bytesOf(file + ".fremd"), own);
        QVERIFY2(found.copies.contains(file + ".fremd"), qPrintable(found.copies.join(", ")));
        QVERIFY(!found.removed.contains(file + ".fremd"));
    }

    // The record names each kept name before the new version tries it: where another program's
    // file takes the first free one, the version takes the next, and a kill right after its link
    // leaves it under a name the record names, so the next start removes it as the program's own
    // and says only the other file.
    void newVersionLiesOnlyUnderARecordedName()
    {
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        int links = 0;
        QVERIFY(test::endSaveAt(file, "{\"eigen\": 2}", datafile::SaveStep::Remove, test::SaveFileSystem::Full,
                                test::SaveEnd::Kill, [&](datafile::SaveStep at) {
                                    if (at == datafile::SaveStep::Link && ++links == 1)
                                        test::writeFile(file + ".fremd", "{\"anderes\": 1}");
                                    else if (links == 2 && at != datafile::SaveStep::Link)
                                        ::kill(::getpid(), SIGKILL);
                                }));
        QVERIFY(QFileInfo::exists(file + ".fremd.1"));
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QCOMPARE(found.copies, QStringList{file + ".fremd"});
        QCOMPARE(found.removed, QStringList{file + ".fremd.1"});
        QCOMPARE(bytesOf(file), own);
        QCOMPARE(bytesOf(file + ".fremd"), QByteArray("{\"anderes\": 1}"));
    }

    // A removal and a save prove the file they took from the list's place the program's own by
    // the very file that held its version, not by its bytes alone: the user's copy of the same
    // bytes put at the list's name is kept and said.
    void usersCopyOfTheSameBytesAtTheListsNameIsKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("save") << "save";
        QTest::newRow("removal") << "removal";
    }

    void usersCopyOfTheSameBytesAtTheListsNameIsKept()
    {
        QFETCH(QString, change);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray own = "{\"eigen\": 1}";
        test::holdWritten(file, own);
        // `cp -a` of a backup and `mv` into the place: a file of its own with the same bytes.
        test::renameVersionIn(file, own);
        versions.takeUnsaid();
        if (change == "save") {
            QVERIFY(datafile::writeBytes(file, "{\"eigen\": 2}").ok());
            QCOMPARE(bytesOf(file), QByteArray("{\"eigen\": 2}"));
        } else {
            QVERIFY(datafile::removeDataFile(file).ok);
            QVERIFY(!QFileInfo::exists(file));
        }
        QCOMPARE(bytesOf(file + ".fremd"), own);
        const QList<DataNotice> said = versions.takeUnsaid();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().copies, QStringList{file + ".fremd"});
    }

    // Where the file system keeps no birth time and refuses the exchange, a save killed between
    // moving the list away and putting its new one in leaves the list's name empty: the next start
    // puts the program's own version back there, proven by the file, its bytes and the name the
    // record gives it (which removes nothing); nothing is removed on that proof alone.
    void listGoesBackWithoutBirthTimes_data()
    {
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("no exchange") << "no exchange";
        QTest::newRow("no flags") << "no flags";
    }

    void listGoesBackWithoutBirthTimes()
    {
        QFETCH(QString, fileSystem);
        datafile::setNoBirthTimesForTest(true);
        const auto restore = qScopeGuard([] { datafile::setNoBirthTimesForTest(false); });
        const QString file = path("profiles.json");
        const QByteArray own = "{\"profiles\": [1]}";
        test::holdWritten(file, own);
        QVERIFY(test::endSaveAt(file, "{\"profiles\": [1, 2]}", test::saveStepNamed("put in place"),
                                fileSystemNamed(fileSystem), test::SaveEnd::Kill));
        QVERIFY(!QFileInfo::exists(file));
        datafile::HeldVersions::instance().clear();
        const datafile::KeptCopies found = datafile::takeStockOfKeptCopies(file);
        QCOMPARE(bytesOf(file), own);
        QCOMPARE(found.takenBack, file + ".fremd");
        QVERIFY(found.takenBackWasList);
        QVERIFY2(!found.copies.contains(found.takenBack), qPrintable(found.copies.join(", ")));
        QCOMPARE(found.removed, QStringList());
    }

    // A file system without the exchange, links and the rename that replaces nothing (some FUSE
    // file systems) leaves the save a look and then a rename onto the list's name, which replaces
    // a version another program renames in between: the first save that has to do so says it
    // (logged too), once for the folder however many saves and lists follow, whether the list lay
    // there or another program had removed it. Any one of the three guards the name, and nothing
    // is said. Either way the saves work, and a version another program put there before the save
    // is kept.
    void unguardedFileSystemIsSaidOnce_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("unguarded");
        QTest::newRow("all of them") << QStringList() << false;
        QTest::newRow("no exchange") << QStringList{"exchange"} << false;
        QTest::newRow("no exchange, no links") << QStringList{"exchange", "links"} << false;
        QTest::newRow("no exchange, no rename flag (a network folder)")
            << QStringList{"exchange", "rename flag"} << false;
        QTest::newRow("no exchange, no links, no rename flag")
            << QStringList{"exchange", "links", "rename flag"} << true;
    }

    void unguardedFileSystemIsSaidOnce()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, unguarded);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QString types = path("telescope_types.json");
        for (const QString& list : {file, types})
            test::holdWritten(list, "{\"eigen\": 1}");
        QString saving = file;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            // As the system says it: a missing file to exchange with is missing before anything else.
            if (at == datafile::SaveStep::Exchange && refused.contains("exchange"))
                return QFileInfo::exists(saving) ? EINVAL : ENOENT;
            if (at == datafile::SaveStep::Link && refused.contains("links"))
                return EPERM;
            return at == datafile::SaveStep::NoReplace && refused.contains("rename flag") ? EINVAL : 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        if (unguarded)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[Datei\\] Das Dateisystem von \"" + test::dataFolder()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));

        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 2}").ok());
        const QByteArray other = "{\"anderes\": true}";
        test::renameVersionIn(file, other);
        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 3}").ok());
        QVERIFY(QFile::remove(types));
        saving = types;
        QVERIFY(datafile::writeBytes(types, "{\"eigen\": 2}").ok());

        QCOMPARE(bytesOf(file), QByteArray("{\"eigen\": 3}"));
        QCOMPARE(bytesOf(types), QByteArray("{\"eigen\": 2}"));
        QCOMPARE(filesOf("correctors.json").keys(), QStringList({"correctors.json", "correctors.json.fremd"}));
        QCOMPARE(bytesOf(file + ".fremd"), other);
        QCOMPARE(filesOf("telescope_types.json").keys(), QStringList("telescope_types.json"));
        QStringList said;
        for (const DataNotice& notice : versions.takeUnsaid())
            said.append(notice.toMap().value("kind").toString() + " " + notice.file);
        QStringList expected{"otherVersionKept " + file};
        if (unguarded)
            expected.prepend("unguardedFileSystem " + test::dataFolder());
        QCOMPARE(said, expected);
    }

    // Where the list takes its name by a link, the name the new version had goes only while it
    // still names that file: a file another program put there just after the link stays.
    void fileAtTheLinkedNameStays()
    {
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        const QByteArray other = "{\"anderes\": true}";
        QString replaced;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == datafile::SaveStep::Exchange)
                return QFileInfo::exists(file) ? EINVAL : ENOENT;
            if (at != datafile::SaveStep::Linked)
                return 0;
            // The new version's other name: the one beside the list of the same file.
            const auto list = QFileInfo(file);
            for (const QFileInfo& entry : QDir(test::dataFolder()).entryInfoList(QDir::Files | QDir::Hidden)) {
                struct stat a = {}, b = {};
                if (entry.fileName() != list.fileName()
                    && ::lstat(QFile::encodeName(entry.filePath()).constData(), &a) == 0
                    && ::lstat(QFile::encodeName(file).constData(), &b) == 0 && a.st_ino == b.st_ino) {
                    replaced = entry.filePath();
                    QFile made(replaced + ".anderes");
                    if (made.open(QIODevice::WriteOnly) && made.write(other) == other.size()) {
                        made.close();
                        ::rename(QFile::encodeName(made.fileName()).constData(), QFile::encodeName(replaced).constData());
                    }
                }
            }
            return 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });

        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 2}").ok());
        QCOMPARE(bytesOf(file), QByteArray("{\"eigen\": 2}"));
        QVERIFY(!replaced.isEmpty());
        QCOMPARE(bytesOf(replaced), other);
    }

    // A link that another program puts at the file's name just before the save looks at it (after
    // the save set aside what lay there) hands the new file no mode: the file gets what the user's
    // mask leaves, as a new file does, and the link's target stays as it was.
    void linkAtTheNameHandsOnNoMode_data()
    {
        QTest::addColumn<bool>("fileBefore");
        QTest::newRow("a file of mode 0640 before") << true;
        QTest::newRow("nothing before") << false;
    }

    void linkAtTheNameHandsOnNoMode()
    {
        QFETCH(bool, fileBefore);
        const QString file = path("profiles.json");
        const QString outside = path("woanders.json");
        test::writeFile(outside, "woanders");
        if (fileBefore) {
            test::writeFile(file, "{\"alt\": 1}");
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        }
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == datafile::SaveStep::Look) {
                QFile::remove(file);
                QFile::link(outside, file);
            }
            return 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        QVERIFY(datafile::writeBytes(file, "{\"neu\": 1}").ok());
        QVERIFY(isPlainFile(file));
        QCOMPARE(bytesOf(file), QByteArray("{\"neu\": 1}"));
        QCOMPARE(bytesOf(outside), QByteArray("woanders"));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, 0666u & ~mask);
    }

    // A save that gives up says what the user can do: against another program that renames a new
    // version into the file's place at every try, and where a link in the path leads in a circle.
    void failureSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("a rename at every try") << "storm" << "Beende es und versuche es noch einmal";
        QTest::newRow("a link in a circle") << "circle" << "Ersetze sie durch den Ordner";
    }

    void failureSaysWhatToDo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QString file = path("correctors.json");
        int renamed = 0;
        if (kind == "storm") {
            test::holdWritten(file, "{\"eigen\": 1}");
            datafile::setSaveStepForTest([&](datafile::SaveStep at) {
                if (at == datafile::SaveStep::PutInPlace) {
                    test::renameVersionIn(file, "{\"anderes\": " + QByteArray::number(renamed) + "}");
                    ++renamed;
                }
                return at == datafile::SaveStep::Exchange ? EINVAL : 0;
            });
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));
        } else {
            QVERIFY(QFile::link(path("kreis"), path("kreis")));
            file = path("kreis/correctors.json");
        }
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        const datafile::WriteResult written = datafile::writeBytes(file, "{\"eigen\": 2}");
        QVERIFY(!written.ok());
        QVERIFY2(writeFailureText(written).contains(said), qPrintable(writeFailureText(written)));
        // Every version renamed in is kept.
        if (kind == "storm")
            QCOMPARE(filesOf("correctors.json.fremd").size(), renamed);
    }

    // A list that another program deletes between the save's look at it and its check whether it
    // may be replaced is written as a new one.
    void listDeletedDuringTheSaveIsWritten()
    {
        const QString file = path("correctors.json");
        test::writeFile(file, "{\"alt\": 1}");
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (at == datafile::SaveStep::Check)
                QFile::remove(file);
            return 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        const datafile::WriteResult written = datafile::writeBytes(file, "{\"neu\": 1}");
        QVERIFY2(written.ok(), qPrintable(written.error));
        QCOMPARE(bytesOf(file), QByteArray("{\"neu\": 1}"));
    }

    // When another program's version cannot be kept, the save fails and leaves it in the file's
    // place, nothing of the program's under a kept name, and nothing a sweep would take: the next
    // save keeps it once and says so, and the one after says nothing (the program's own version is
    // no other program's).
    void failedKeepLeavesTheOtherVersion_data()
    {
        QTest::addColumn<bool>("exchangeRefused");
        QTest::newRow("exchange") << false;
        QTest::newRow("no exchange") << true;
    }

    void failedKeepLeavesTheOtherVersion()
    {
        QFETCH(bool, exchangeRefused);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        test::holdWritten(file, "{\"eigen\": 1}");
        const QByteArray other = "{\"anderes\": true}";
        test::renameVersionIn(file, other, true);
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        bool failing = true;
        datafile::setSaveStepForTest([&](datafile::SaveStep at) {
            if (failing && at == (exchangeRefused ? datafile::SaveStep::MoveAway : datafile::SaveStep::Name))
                return ENOSPC;
            return exchangeRefused && at == datafile::SaveStep::Exchange ? EINVAL : 0;
        });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });

        QVERIFY(!datafile::writeBytes(file, "{\"eigen\": 2}").ok());
        QCOMPARE(bytesOf(file), other);
        QCOMPARE(filesOf("correctors.json").keys(), QStringList("correctors.json"));
        QCOMPARE(kept.count(), 0);
        QCOMPARE(sweepElevenMinutesOn("correctors.json"), QStringList());

        failing = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));
        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 2}").ok());
        QCOMPARE(kept.count(), 1);
        QCOMPARE(bytesOf(kept.first().at(1).toString()), other);
        QVERIFY(datafile::writeBytes(file, "{\"eigen\": 3}").ok());
        QCOMPARE(kept.count(), 1);
        QCOMPARE(filesOf("correctors.json").size(), 2);
    }

    // The one read of a data list: what was read is the version held before the store takes it
    // (a save compares with it, taken whole or not), a list is held as read whole only when the
    // store took all of it, and a damaged one that was read is copied beside it; what could not be
    // read at all, or a copy left to the caller, is not.
    void readDataList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("copyNow");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("copied");
        QTest::newRow("missing") << "missing" << true << false << false;
        QTest::newRow("taken whole") << "whole" << true << true << false;
        QTest::newRow("not taken whole") << "part" << true << false << true;
        QTest::newRow("not taken whole, copy left to the store") << "part" << false << false << false;
        QTest::newRow("broken") << "broken" << true << false << true;
        QTest::newRow("a folder in its place") << "folder" << true << false << false;
    }

    void readDataList()
    {
        QFETCH(QString, kind);
        QFETCH(bool, copyNow);
        QFETCH(bool, whole);
        QFETCH(bool, copied);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("correctors.json");
        const QByteArray text = kind == "broken" ? QByteArray("{\"entries\": [") : QByteArray("{\"entries\": [1]}");
        if (kind == "folder")
            QVERIFY(QDir().mkpath(file));
        else if (kind != "missing")
            test::writeFile(file, text);
        bool heldWhenTaken = false;
        const auto take = [&](const QJsonObject& object) {
            heldWhenTaken = versions.comparesBeforeReplacing(file);
            return kind == "part" ? QStringLiteral("entries[0]") : QString(object.isEmpty() ? "leer" : "");
        };
        const datafile::DataListRead list = datafile::readDataList(
            file, datafile::kMaxDataFileBytes, take, copyNow ? datafile::DamagedCopy::Now : datafile::DamagedCopy::Left);
        QCOMPARE(list.whole(), whole);
        QCOMPARE(list.damaged(), kind != "missing" && !whole);
        QCOMPARE(heldWhenTaken, list.read.status == datafile::ReadStatus::Ok);
        QCOMPARE(versions.wholeCount(file), whole ? 1 : 0);
        QCOMPARE(list.copy.ok, copied);
        if (copied)
            QCOMPARE(bytesOf(list.copy.path), text);
        QCOMPARE(QDir(test::dataFolder()).entryList({"correctors.json.kaputt*"}, QDir::AllEntries).size(), copied ? 1 : 0);
    }

    // A version kept for the user has the mode its file had, and finds a name even when a stray
    // one holds the highest number; a list larger than any read bound that the program wrote
    // itself is no other version, so saves after saves leave the folder as it was.
    void keptVersionsAndTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("copy"); // the suffix of the kept version, empty: none
        QTest::newRow("another version, mode 0644") << "mode" << ".fremd";
        QTest::newRow("the highest number taken") << "highest taken" << ".fremd";
        QTest::newRow("the program's own list over 16 MiB") << "big" << QString();
    }

    void keptVersionsAndTheProgramsOwn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, copy);
        auto& versions = datafile::HeldVersions::instance();
        const QString file = path("profiles.json");
        const QByteArray own = kind == "big" ? "{\"p\": \"" + QByteArray(17 * 1024 * 1024, 'p') + "\"}"
                                             : QByteArray("{\"p\": 1}");
        QVERIFY(datafile::writeBytes(file, own).ok());
        versions.holdRead(file, datafile::readObject(file), true);
        QVERIFY(datafile::writeBytes(file, own).ok());
        if (kind == "highest taken")
            test::writeFile(file + ".fremd.1000000", "verirrt");
        if (kind != "big") {
            test::writeFile(path("neu"), "{\"p\": 2}");
            QVERIFY(QFile::setPermissions(path("neu"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            QCOMPARE(::rename(QFile::encodeName(path("neu")).constData(), QFile::encodeName(file).constData()), 0);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei"));
        }
        QSignalSpy kept(&versions, &datafile::HeldVersions::otherVersionKept);
        const QStringList before = QDir(test::dataFolder()).entryList(QDir::Files);
        QVERIFY(datafile::writeBytes(file, "{\"p\": 3}").ok());
        QCOMPARE(bytesOf(file), QByteArray("{\"p\": 3}"));
        if (copy.isEmpty()) {
            QCOMPARE(kept.count(), 0);
            QCOMPARE(QDir(test::dataFolder()).entryList(QDir::Files), before);
            return;
        }
        QCOMPARE(kept.count(), 1);
        QCOMPARE(bytesOf(file + copy), QByteArray("{\"p\": 2}"));
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(file + copy).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0644u);
    }

    // Only a regular file is read, never more than its bound: a pipe, a device or a folder in
    // its place is reported without being opened or read.
    void readRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("allowCut");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("error");

        const QByteArray atBound(kBound, 'a');
        const auto missing = int(datafile::ReadStatus::Missing);
        const auto unopenable = int(datafile::ReadStatus::Unopenable);
        const auto ok = int(datafile::ReadStatus::Ok);
        QTest::newRow("missing") << "missing" << false << missing << QByteArray() << false << QString();
        QTest::newRow("file") << "file" << false << ok << QByteArray("{}") << false << QString();
        QTest::newRow("link to a file") << "link" << false << ok << QByteArray("{}") << false << QString();
        QTest::newRow("exactly the bound") << "bound" << false << ok << atBound << false << QString();
        QTest::newRow("pipe") << "pipe" << false << unopenable << QByteArray() << false << "keine gewoehnliche Datei";
        QTest::newRow("link to a device")
            << "device" << false << unopenable << QByteArray() << false << "keine gewoehnliche Datei";
        QTest::newRow("folder") << "folder" << false << unopenable << QByteArray() << false << "Ordner statt Datei";
        QTest::newRow("link leading nowhere")
            << "dangling" << false << unopenable << QByteArray() << false << "No such file or directory";
        QTest::newRow("larger than the bound")
            << "large" << false << unopenable << QByteArray() << false << "groesser als 64 Bytes";
        QTest::newRow("larger, its beginning") << "large" << true << ok << atBound << true << QString();
    }

    void readRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, allowCut);
        const QString file = path("data.json");
        if (kind == "file" || kind == "link") {
            test::writeFile(kind == "file" ? file : path("target.json"), "{}");
            if (kind == "link")
                QVERIFY(QFile::link(path("target.json"), file));
        } else if (kind == "bound" || kind == "large") {
            test::writeFile(file, QByteArray(kind == "bound" ? kBound : 100 * kBound, 'a'));
        } else if (kind == "pipe") {
            test::makePipe(file);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/null", file));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(path("gone.json"), file));
        }

        datafile::FileBytes read;
        QVERIFY(
            test::returnsWithoutWaitingOnPipe(file, [&] { read = datafile::readRegularFile(file, kBound, allowCut); }));
        QTEST(int(read.status), "status");
        QTEST(read.bytes, "bytes");
        QTEST(read.cut, "cut");
        QTEST(read.error, "error");
    }

    // Each set-aside takes a name of its own after the highest one taken, so nothing that lies
    // there already, file, folder or link, is replaced or removed.
    void setAside_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << QStringList() << "data.json.kaputt";
        QTest::newRow("after a file") << QStringList{"data.json.kaputt"} << "data.json.kaputt.1";
        QTest::newRow("after a folder with content") << QStringList{"data.json.kaputt/"} << "data.json.kaputt.1";
        QTest::newRow("after a link leading nowhere") << QStringList{"data.json.kaputt@"} << "data.json.kaputt.1";
        QTest::newRow("after the highest number")
            << QStringList{"data.json.kaputt", "data.json.kaputt.3/"} << "data.json.kaputt.4";
        QTest::newRow("names of another kind")
            << QStringList{"data.json.kaputt.x", "data.json.kaputt.01", "data.json.kaputt.+2",
                           "data.json.kaputtx",  "other.json.kaputt.5", "data.json.kaputt.99999999"}
            << "data.json.kaputt";
    }

    void setAside()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, expected);
        makeEntries(earlier);
        test::writeFile(path("data.json"), "neu");

        const datafile::SetAside aside = datafile::setAside(path("data.json"));
        QVERIFY2(aside.ok, qPrintable(aside.error));
        QCOMPARE(aside.path, path(expected));
        QCOMPARE(bytesOf(aside.path), QByteArray("neu"));
        QVERIFY(!QFileInfo::exists(path("data.json")));
        verifyEntriesKept(earlier);
        QCOMPARE(datafile::setAsideSuffix(path("data.json"), aside.path),
                 expected.mid(QStringLiteral("data.json").size()));
    }

    // What goes aside is the entry itself: a folder with its content, a link (never its target),
    // a pipe (never opened).
    void setAsideMovesTheEntryItself_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
        QTest::newRow("pipe") << "pipe";
    }

    void setAsideMovesTheEntryItself()
    {
        QFETCH(QString, kind);
        QTemporaryDir outside;
        const QString target = outside.filePath("notizen.txt");
        test::writeFile(target, "meine Notizen");
        const QString file = path("data.json");
        if (kind == "folder")
            test::writeFile(file + "/inhalt.txt", "alt");
        else if (kind == "link")
            QVERIFY(QFile::link(target, file));
        else
            test::makePipe(file);

        const datafile::SetAside aside = datafile::setAside(file);
        QVERIFY2(aside.ok, qPrintable(aside.error));
        QCOMPARE(aside.path, file + ".kaputt");
        QVERIFY(!QFileInfo::exists(file) && !QFileInfo(file).isSymLink());
        if (kind == "folder")
            QCOMPARE(bytesOf(aside.path + "/inhalt.txt"), QByteArray("alt"));
        else if (kind == "link")
            QCOMPARE(QFileInfo(aside.path).symLinkTarget(), target);
        else
            QVERIFY(isPipe(aside.path));
        QCOMPARE(bytesOf(target), QByteArray("meine Notizen"));
    }

    // A copy is a new file after the highest name taken; the newest copy, when it is a file that
    // holds the same bytes, stands for a second one. A full disk leaves no part of a copy.
    void copyAside_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first") << QStringList() << "data.json.kaputt" << QStringList{"data.json", "data.json.kaputt"};
        QTest::newRow("after another copy") << QStringList{"data.json.kaputt"} << "data.json.kaputt.1"
                                            << QStringList{"data.json", "data.json.kaputt", "data.json.kaputt.1"};
        QTest::newRow("same bytes as the newest")
            << QStringList{"data.json.kaputt.2=", "data.json.kaputt"} << "data.json.kaputt.2"
            << QStringList{"data.json", "data.json.kaputt", "data.json.kaputt.2"};
        QTest::newRow("same bytes as an older one only")
            << QStringList{"data.json.kaputt=", "data.json.kaputt.1"} << "data.json.kaputt.2"
            << QStringList{"data.json", "data.json.kaputt", "data.json.kaputt.1", "data.json.kaputt.2"};
        QTest::newRow("a link to the same bytes")
            << QStringList{"data.json.kaputt~"} << "data.json.kaputt.1"
            << QStringList{"data.json", "data.json.kaputt", "data.json.kaputt.1", "gleich.txt"};
        QTest::newRow("disk full") << QStringList{"data.json.kaputt"} << ""
                                   << QStringList{"data.json", "data.json.kaputt"};
    }

    void copyAside()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, expected);
        const QByteArray text = QByteArray("{\"kaputt\": ").repeated(200);
        QStringList plain;
        for (const QString& entry : earlier) {
            if (entry.endsWith(QLatin1Char('='))) {
                test::writeFile(path(entry.chopped(1)), text);
            } else if (entry.endsWith(QLatin1Char('~'))) {
                test::writeFile(path("gleich.txt"), text);
                QVERIFY(QFile::link(path("gleich.txt"), path(entry.chopped(1))));
            } else {
                plain.append(entry);
            }
        }
        makeEntries(plain);
        test::writeFile(path("data.json"), text);

        datafile::SetAside copy;
        if (expected.isEmpty()) {
            test::FileSizeLimit fullDisk(1000);
            copy = datafile::copyAside(path("data.json"), text);
            QVERIFY(!copy.ok);
            QVERIFY2(!copy.error.isEmpty(), "the reason of the failure");
        } else {
            copy = datafile::copyAside(path("data.json"), text);
            QVERIFY2(copy.ok, qPrintable(copy.error));
            QCOMPARE(copy.path, path(expected));
            QVERIFY(isPlainFile(copy.path));
            QCOMPARE(bytesOf(copy.path), text);
        }
        QCOMPARE(bytesOf(path("data.json")), text);
        verifyEntriesKept(plain);
        QTEST(QDir(test::dataFolder())
                  .entryList({"data.json*", "gleich.txt"}, QDir::AllEntries | QDir::System, QDir::Name),
              "names");
    }

    // A save replaces only a regular file: a link in the file's place goes aside with its target
    // untouched, a pipe goes aside unopened, and a regular file is written. A folder in the place
    // fails the save and stays.
    void writeReplacesNoForeignEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("link to a file elsewhere") << "link to a file" << true;
        QTest::newRow("link to a pipe elsewhere") << "link to a pipe" << true;
        QTest::newRow("link to a folder elsewhere") << "link to a folder" << true;
        QTest::newRow("link leading nowhere") << "dangling link" << true;
        QTest::newRow("pipe") << "pipe" << true;
        QTest::newRow("folder") << "folder" << false;
    }

    void writeReplacesNoForeignEntry()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        QTemporaryDir outside;
        const QString notes = outside.filePath("notizen.txt");
        const QString pipe = outside.filePath("rohr");
        test::writeFile(notes, "meine Notizen");
        test::writeFile(outside.filePath("ordner/inhalt.txt"), "alt");
        test::makePipe(pipe);
        const QString file = path("appsettings.json.bak");
        if (kind == "link to a file")
            QVERIFY(QFile::link(notes, file));
        else if (kind == "link to a pipe")
            QVERIFY(QFile::link(pipe, file));
        else if (kind == "link to a folder")
            QVERIFY(QFile::link(outside.filePath("ordner"), file));
        else if (kind == "dangling link")
            QVERIFY(QFile::link(outside.filePath("weg.txt"), file));
        else if (kind == "pipe")
            test::makePipe(file);
        else
            test::writeFile(file + "/inhalt.txt", "alt");

        if (written) {
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    R"(^\[Datei\] .* an Stelle der Datei beiseitegelegt .*: ".*\.bak" -> ".*\.bak\.kaputt"$)"));
        }
        QSignalSpy said(&datafile::HeldVersions::instance(), &datafile::HeldVersions::entrySetAside);
        datafile::WriteResult result;
        QVERIFY(
            test::returnsWithoutWaitingOnPipe(pipe, [&] { result = datafile::writeBytes(file, "{\"neu\": true}"); }));
        QCOMPARE(result.ok(), written);
        // What went aside is said where the user looks, not only in the log.
        QCOMPARE(said.count(), written ? 1 : 0);
        if (written)
            QCOMPARE(said.first(), QVariantList({file, file + ".kaputt"}));
        // Nothing outside the data folder changed.
        QCOMPARE(bytesOf(notes), QByteArray("meine Notizen"));
        QVERIFY(isPipe(pipe));
        QCOMPARE(bytesOf(outside.filePath("ordner/inhalt.txt")), QByteArray("alt"));
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"notizen.txt", "ordner", "rohr"}));
        if (written) {
            QVERIFY(isPlainFile(file));
            QCOMPARE(bytesOf(file), QByteArray("{\"neu\": true}"));
            const QFileInfo aside(file + ".kaputt");
            QVERIFY(kind == "pipe" ? isPipe(aside.filePath()) : aside.isSymLink());
        } else {
            QCOMPARE(bytesOf(file + "/inhalt.txt"), QByteArray("alt"));
        }
    }

    // A file of another account at a name the program writes is left as it was, whatever its mode
    // lets this account do: the record a save of a held list writes beside it, the list itself
    // (held or not), and a list the user removes.
    void anotherAccountsFileIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the record of a save's own versions")
            << "correctors.json.klarvis-fassungen" << true << "save" << true;
        QTest::newRow("the list, not held") << "correctors.json" << false << "save" << false;
        QTest::newRow("the list, held") << "correctors.json" << true << "save" << false;
        QTest::newRow("the list removed, not held") << "correctors.json" << false << "remove" << false;
    }

    void anotherAccountsFileIsLeftAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(bool, held);
        QFETCH(QString, action);
        QFETCH(bool, saved);
        const QString file = path("correctors.json");
        const QString foreign = path(name);
        const QByteArray own = "{\"eigen\": 1}";
        const QByteArray theirs = "{\"konto\": \"anderes\"}";
        if (held)
            test::holdWritten(file, own);
        test::writeFile(foreign, theirs);
        if (!test::giveToAnotherAccount(foreign))
            QSKIP("Only root can give a file to another account");
        QVERIFY(QFile::setPermissions(foreign,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther));
        struct stat before = {};
        QCOMPARE(::lstat(QFile::encodeName(foreign).constData(), &before), 0);
        if (action == "save")
            QCOMPARE(datafile::writeBytes(file, "{\"eigen\": 2}").ok(), saved);
        else
            QVERIFY(!datafile::removeDataFile(file).ok);
        struct stat after = {};
        QCOMPARE(::lstat(QFile::encodeName(foreign).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(bytesOf(foreign), theirs);
        if (saved)
            QCOMPARE(bytesOf(file), QByteArray("{\"eigen\": 2}"));
        datafile::HeldVersions::instance().clear();
    }

    // Where a file departs from the shape its writer gives it: a key of another type at any
    // depth, an element of a list, a value of a map; keys the model does not name do not count.
    void shapeMismatch_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("where");

        QTest::newRow("same shape") << QByteArray(R"({"n":2,"s":"a","l":[{"x":1}],"m":{"k":{"y":true}}})") << "";
        QTest::newRow("whole number for a fraction") << QByteArray(R"({"n":7})") << "";
        QTest::newRow("keys missing") << QByteArray("{}") << "";
        QTest::newRow("unknown key") << QByteArray(R"({"zukunft":[1]})") << "";
        QTest::newRow("text for a number") << QByteArray(R"({"n":"2"})") << "n";
        QTest::newRow("null for a text") << QByteArray(R"({"s":null})") << "s";
        QTest::newRow("object for a list") << QByteArray(R"({"l":{"x":1}})") << "l";
        QTest::newRow("element of another type") << QByteArray(R"({"l":[{"x":1},"x"]})") << "l[1]";
        QTest::newRow("key inside an element") << QByteArray(R"({"l":[{"x":false}]})") << "l[0].x";
        QTest::newRow("value of a map") << QByteArray(R"({"m":{"a":{"y":true},"b":3}})") << "m.b";
        QTest::newRow("key inside a map value") << QByteArray(R"({"m":{"a":{"y":"ja"}}})") << "m.a.y";
    }

    void shapeMismatch()
    {
        QFETCH(QByteArray, value);
        const QJsonObject model{{"n", 1.5},
                                {"s", ""},
                                {"l", QJsonArray{QJsonObject{{"x", 1}}}},
                                {"m", QJsonObject{{"*", QJsonObject{{"y", false}}}}}};
        QTEST(datafile::shapeMismatch(QJsonDocument::fromJson(value).object(), model), "where");
    }

    // A save, whole or cut short by a full disk, leaves no temporary beside the file; the file
    // keeps the permissions the user gave it, and a cut save leaves it as it was.
    void saveLeavesOnlyTheFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("room") << false;
        QTest::newRow("full disk") << true;
    }

    void saveLeavesOnlyTheFile()
    {
        QFETCH(bool, fullDisk);
        const QString file = path("appsettings.json");
        test::writeFile(file, "{\"alt\": true}");
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QByteArray text = "{\"neu\": \"" + QByteArray(4000, 'x') + "\"}";
        datafile::WriteResult result;
        {
            std::optional<test::FileSizeLimit> limit;
            if (fullDisk)
                limit.emplace(1000);
            result = datafile::writeBytes(file, text);
        }
        QCOMPARE(result.ok(), !fullDisk);
        QCOMPARE(result.status, fullDisk ? datafile::WriteStatus::ShortWrite : datafile::WriteStatus::Ok);
        QCOMPARE(bytesOf(file), fullDisk ? QByteArray("{\"alt\": true}") : text);
        QCOMPARE(QFileInfo(file).permissions() & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(QDir(test::dataFolder())
                     .entryList({"appsettings.json*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList("appsettings.json"));
    }

    // Only what this account's program left goes: its mark and six letters or digits after the
    // name, regular files of one name owned by this account that no save has touched for a while;
    // the user's copies beside the file, another account's saves, a file still being written and
    // everything else stays.
    void removeSaveLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temporary") << "appsettings.json.klarvis-temp-Ab3xYz"
                                   << "file" << true;
        QTest::newRow("digits only") << "appsettings.json.klarvis-temp-000000"
                                     << "file" << true;
        QTest::newRow("the file itself") << "appsettings.json"
                                         << "file" << false;
        QTest::newRow("moved aside") << "appsettings.json.kaputt"
                                     << "file" << false;
        QTest::newRow("backup") << "appsettings.json.bak"
                                << "file" << false;
        // Copies a user made beside the file: six letters like a general temporary's, but no mark.
        QTest::newRow("user's .backup") << "appsettings.json.backup"
                                        << "file" << false;
        QTest::newRow("user's .Sicher") << "appsettings.json.Sicher"
                                        << "file" << false;
        QTest::newRow("general temporary") << "appsettings.json.Ab3xYz"
                                           << "file" << false;
        QTest::newRow("mark without letters") << "appsettings.json.klarvis-temp-"
                                              << "file" << false;
        QTest::newRow("five characters") << "appsettings.json.klarvis-temp-Ab3xY"
                                         << "file" << false;
        QTest::newRow("seven characters") << "appsettings.json.klarvis-temp-Ab3xYz7"
                                          << "file" << false;
        QTest::newRow("not a letter") << "appsettings.json.klarvis-temp-Ab-xYz"
                                      << "file" << false;
        QTest::newRow("mark in other case") << "appsettings.json.KLARVIS-TEMP-Ab3xYz"
                                            << "file" << false;
        QTest::newRow("another file's") << "profiles.json.klarvis-temp-Ab3xYz"
                                        << "file" << false;
        QTest::newRow("name as a prefix") << "xappsettings.json.klarvis-temp-Ab3xYz"
                                          << "file" << false;
        QTest::newRow("folder") << "appsettings.json.klarvis-temp-Qwerty"
                                << "folder" << false;
        QTest::newRow("link") << "appsettings.json.klarvis-temp-Zz9Zz9"
                              << "link" << false;
        QTest::newRow("pipe") << "appsettings.json.klarvis-temp-Pp1Pp1"
                              << "pipe" << false;
        QTest::newRow("second name of a file") << "appsettings.json.klarvis-temp-Hh1Hh1"
                                               << "hard link" << false;
        QTest::newRow("another account's") << "appsettings.json.klarvis-temp-Ot4Er1"
                                           << "another account's file" << false;
        QTest::newRow("written just now") << "appsettings.json.klarvis-temp-Fr3sh1"
                                          << "fresh file" << false;
        QTest::newRow("kept open and growing by another process") << "appsettings.json.klarvis-temp-Gr0ws1"
                                                                  << "growing file" << false;
    }

    void removeSaveLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString entry = path(name);
        test::writeFile(path("elsewhere.txt"), "keep");
        std::unique_ptr<QProcess, void (*)(QProcess*)> writer(nullptr, [](QProcess* process) {
            process->kill();
            process->waitForFinished(test::scaledMs(30000));
            delete process;
        });
        if (kind == "file" || kind == "fresh file" || kind == "another account's file" || kind == "growing file")
            test::writeFile(entry, "{\"half\": ");
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(entry));
        else if (kind == "link")
            QVERIFY(QFile::link(path("elsewhere.txt"), entry));
        else if (kind == "hard link")
            QCOMPARE(::link(QFile::encodeName(path("elsewhere.txt")).constData(), QFile::encodeName(entry).constData()),
                     0);
        else
            test::makePipe(entry);
        if (kind != "fresh file")
            test::makeOld(entry);
        if (kind == "another account's file" && !test::giveToAnotherAccount(entry))
            QSKIP("Only root can give a file to another account; this account has no other's file to show.");
        if (kind == "growing file") {
            // Another program appends to the file as a save does, every 50 ms.
            writer.reset(new QProcess);
            writer->start(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), QStringLiteral("while :; do printf x; sleep 0.05; done >>\"$0\""), entry});
            QVERIFY(writer->waitForStarted(test::scaledMs(30000)));
            KLARVIS_TRY_VERIFY(QFileInfo(entry).size() > qint64(std::strlen("{\"half\": ")));
        }

        const QStringList gone = datafile::removeSaveLeftovers(test::dataFolder(), "appsettings.json");
        QCOMPARE(gone, removed ? QStringList(name) : QStringList());
        QCOMPARE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !removed);
        QVERIFY(QFileInfo::exists(path("elsewhere.txt")));
        if (kind == "growing file") {
            // Once nothing writes it any more and its time lies back, it is what a save left.
            writer.reset();
            test::makeOld(entry);
            QCOMPARE(datafile::removeSaveLeftovers(test::dataFolder(), "appsettings.json"), QStringList(name));
        }
    }

    // "Quiet for ten minutes" is measured on the clock of the file system that stamps the file
    // (a network folder's server may run minutes apart from the machine): the sweep touches a
    // file of its own there and reads its time. The seam stamps that file as such a server would;
    // the leftover's time is set as the server stamped it. The sweep's own file leaves nothing.
    void leftoverQuietOnTheFileSystemsClock_data()
    {
        QTest::addColumn<int>("serverAheadMinutes"); // of the machine's clock; below 0: behind
        QTest::addColumn<int>("quietMinutes"); // on the server's clock
        QTest::addColumn<bool>("onePath"); // removeLeftover on the file, not the folder's sweep
        QTest::addColumn<bool>("removed");
        QTest::newRow("server 15 minutes behind, written just now") << -15 << 0 << false << false;
        QTest::newRow("server 15 minutes behind, written just now, one path") << -15 << 0 << true << false;
        QTest::newRow("server 15 minutes behind, quiet for 11") << -15 << 11 << false << true;
        QTest::newRow("server 15 minutes ahead, written just now") << 15 << 0 << false << false;
        QTest::newRow("server 15 minutes ahead, quiet for 11") << 15 << 11 << false << true;
        QTest::newRow("server 15 minutes ahead, quiet for 11, one path") << 15 << 11 << true << true;
    }

    void leftoverQuietOnTheFileSystemsClock()
    {
        QFETCH(int, serverAheadMinutes);
        QFETCH(int, quietMinutes);
        QFETCH(bool, onePath);
        QFETCH(bool, removed);
        const auto serverNow = [serverAheadMinutes] {
            struct timespec now = {};
            ::clock_gettime(CLOCK_REALTIME, &now);
            now.tv_sec += serverAheadMinutes * 60;
            return now;
        };
        int touched = 0;
        datafile::setSweepTouchForTest([&](int fd) {
            ++touched;
            const struct timespec now = serverNow();
            const struct timespec times[2] = {now, now};
            return ::futimens(fd, times);
        });
        const auto restore = qScopeGuard([] { datafile::setSweepTouchForTest({}); });
        const QString name = QStringLiteral("appsettings.json.klarvis-temp-Ab3xYz");
        test::writeFile(path(name), "{\"half\": ");
        struct timespec stamped = serverNow();
        stamped.tv_sec -= quietMinutes * 60;
        const struct timespec times[2] = {stamped, stamped};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0) == 0);

        const bool gone = onePath ? datafile::removeLeftover(path(name))
                                  : datafile::removeSaveLeftovers(test::dataFolder(), "appsettings.json")
                                        == QStringList(name);
        QCOMPARE(gone, removed);
        QCOMPARE(QFileInfo::exists(path(name)), !removed);
        QCOMPARE(touched, 1);
        QCOMPARE(QDir(test::dataFolder()).entryList({"appsettings.json*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
                 removed ? QStringList() : QStringList(name));
    }

    // A save of this process that is writing its temporary now is no leftover, whichever path
    // the sweep reaches the folder by and whichever thread saves; once it is done, what it left
    // behind is.
    void saveInProgressIsNoLeftover_data()
    {
        QTest::addColumn<QString>("folderPath");
        QTest::newRow("same path") << "";
        QTest::newRow("another path to the folder") << "/./";
    }

    void saveInProgressIsNoLeftover()
    {
        QFETCH(QString, folderPath);
        datafile::SaveFile running(path("photo-0123abcd.jpg"));
        QVERIFY(running.open().ok());
        QVERIFY(running.write("halb"));
        const QStringList temporaries = QDir(test::dataFolder()).entryList({"photo-0123abcd.jpg.klarvis-temp-*"});
        QCOMPARE(temporaries.size(), 1);
        // Quiet for a while, as a save that waits for its next piece may be.
        test::makeOld(path(temporaries.first()));
        const auto isPhoto = [](const QString& name) { return name == QLatin1String("photo-0123abcd.jpg"); };
        const QString folder = test::dataFolder() + folderPath;
        QCOMPARE(datafile::removeSaveLeftovers(folder, isPhoto), QStringList());
        QVERIFY(QFileInfo::exists(path(temporaries.first())));
        QVERIFY(running.commit().ok());
        QCOMPARE(QDir(test::dataFolder()).entryList({"photo-0123abcd.jpg*"}), QStringList("photo-0123abcd.jpg"));

        // The same name made again by a save that was killed: its file is no longer in use.
        test::writeFile(path(temporaries.first()), "halb");
        test::makeOld(path(temporaries.first()));
        QCOMPARE(datafile::removeSaveLeftovers(folder, isPhoto), temporaries);
        QVERIFY(QFile::remove(path("photo-0123abcd.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestJsonDataFile)
#include "tst_json_data_file.moc"
