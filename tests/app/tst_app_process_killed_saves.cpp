// The real program killed at every file-system step of a save of the telescope list, beside
// another program that renames its version in, onto the kept name the save's new version takes,
// or writes it into the list at that very step, on a file system with the exchange and links, on
// one with neither, and on one with neither that keeps no birth times: the versions lost, kept, said,
// said twice and said falsely, over the next two starts; and beside the user's copy, second name
// and move of the list to a kept name, whether the user's file stays as it was and is said.
#include "app/startup_status.h"
#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Makes one telescope and saves the list; the run ends by the usual quit once the save is on disk.
constexpr const char* kSavingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer save: Timer {
        running: true
        interval: 0
        onTriggered: {
            console.warn("saving")
            Profiles.createProfile({"name": "NAME"})
        }
    }
    property Timer end: Timer {
        running: true
        interval: 1500
        onTriggered: Qt.quit()
    }
}
)";

// Once the window shows, waits WAIT ms (what it shows for its time counts as said) and tells what
// the start said and which telescopes the list holds.
constexpr const char* kTellingRoot = R"(
import QtQuick
import KlarVis

Main {
    property Timer tell: Timer {
        running: Startup.ready
        interval: WAIT
        onTriggered: {
            let said = []
            for (let i = 0; i < Startup.dataNotices.length; ++i)
                said.push(Startup.dataNotices[i].kind + ":" + Startup.dataNotices[i].copies.join("|"))
            const names = Profiles.list.map(entry => entry.name)
            console.warn("said=[" + said.join(",") + "] list=[" + names.join(",") + "]")
            Qt.quit()
        }
    }
}
)";

struct Told
{
    QStringList copiesSaid; // every copy named in a notice
    QStringList list;       // the telescopes' names
    bool ok = false;
};

Told tellOf(const QByteArray& output)
{
    Told told;
    static const QRegularExpression line(QStringLiteral("said=\\[(.*)\\] list=\\[(.*)\\]"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
    if (!match.hasMatch())
        return told;
    told.ok = true;
    for (const QString& notice : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString copies = notice.section(QLatin1Char(':'), 1);
        told.copiesSaid += copies.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
    told.list = match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return told;
}

// Rounds run side by side, each in folders of its own: most of a round is the wait for what the
// start says to count as said, which leaves the processors to the others.
constexpr int kLanes = 8;

// Folders of the program's own for one round at a time (data, settings, cache, run time), as the
// test's own are laid out.
struct Lane
{
    QTemporaryDir root;
    QString name;
    QString data; // the program's data folder in it
    QProcessEnvironment environment;

    explicit Lane(int number)
    {
        const QString testData = qEnvironmentVariable("XDG_DATA_HOME");
        data = root.filePath(QStringLiteral("data/") + QDir(testData).relativeFilePath(dataFolder()));
        for (const char* kind : {"data", "config", "cache", "runtime"})
            QDir().mkpath(root.filePath(QLatin1String(kind)));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("HOME"), root.path());
        name = QString::number(number);
    }

    // Where the program of this lane has the file the test's own has at `path`.
    QString of(const QString& path) const
    {
        return data + QLatin1Char('/') + QDir(dataFolder()).relativeFilePath(path);
    }

    QString list() const
    {
        return of(TelescopeProfileStore::filePath());
    }

    // Where the user's act puts its file (the shim's "cp", "ln" and "mv"): a kept name.
    QString usersCopy() const
    {
        return list() + QStringLiteral(".fremd.7");
    }

    // The data folder as the run before left it: the settings and the list `own` (none: empty).
    void layOut(const QByteArray& own) const
    {
        QDir(data).removeRecursively();
        QFile::remove(root.filePath(QStringLiteral("runtime/OV-KlarVis-SingleInstance")));
        writeFile(data + QStringLiteral("/server.json"), hermeticServerConfig());
        writeFile(of(AppSettings::storagePath()), R"({"settingsVersion": 1})");
        if (!own.isEmpty())
            writeFile(list(), own);
    }
};

// Another program acts before step `writeAt` of a save on the file system `plain` says, and the
// program is killed before step `step` (never, past the last one).
struct Round
{
    QString writer;
    bool plain = false;
    int writeAt = 0;
    int step = 0;
    int steps = 0; // the steps of a save on that file system
    bool noBirth = false; // the file system keeps no birth times

    QString fileSystem() const
    {
        return QString(plain ? QStringLiteral(" plain") : QString())
            + (noBirth ? QStringLiteral(" no birth") : QString());
    }

    QString row() const
    {
        return QStringLiteral("%1%2%3 before step %4, killed before step %5")
            .arg(writer, plain ? QStringLiteral(" (no exchange, no links)") : QString(),
                 noBirth ? QStringLiteral(" (no birth times)") : QString())
            .arg(writeAt)
            .arg(step);
    }
};

// The rounds of one file system of `steps` steps: killed before each step with no other program;
// for each writer, acting before each step, killed right there, at one later step (another
// distance each time, so that the kills after a write spread over the steps) and never; for
// another program that renames its version onto the kept name the save's new version takes,
// acting before each step, killed right there and never; and for each act of the user, made before each
// step and killed right there. Where the file system keeps no birth times (`noBirth`, without the
// exchange and links), the save is killed before each step with no other program.
QList<Round> roundsOf(int steps, bool plain, bool noBirth)
{
    QList<Round> rounds;
    for (int step = 1; step <= steps; ++step)
        rounds.append({QStringLiteral("none"), plain, step, step, steps, noBirth});
    if (noBirth)
        return rounds;
    for (const QString& writer : {QStringLiteral("rename"), QStringLiteral("inplace")}) {
        for (int writeAt = 1; writeAt <= steps; ++writeAt) {
            rounds.append({writer, plain, writeAt, writeAt, steps, noBirth});
            if (writeAt < steps)
                rounds.append(
                    {writer, plain, writeAt, writeAt + 1 + (writeAt * 5) % (steps - writeAt), steps, noBirth});
            rounds.append({writer, plain, writeAt, steps + 1, steps, noBirth});
        }
    }
    for (int writeAt = 1; writeAt <= steps; ++writeAt) {
        rounds.append({QStringLiteral("kept"), plain, writeAt, writeAt, steps, noBirth});
        rounds.append({QStringLiteral("kept"), plain, writeAt, steps + 1, steps, noBirth});
    }
    // The user's copy, second name (where the file system makes links) and move of the list to a
    // kept name, each made before a step and killed right there.
    for (const QString& user : {QStringLiteral("cp"), QStringLiteral("ln"), QStringLiteral("mv")}) {
        if (plain && user == QStringLiteral("ln"))
            continue;
        for (int at = 1; at <= steps; ++at)
            rounds.append({user, plain, at, at, steps, noBirth});
    }
    return rounds;
}

} // namespace

class TestAppProcessKilledSaves : public QObject
{
    Q_OBJECT

    AppLauncher m_app;

    std::unique_ptr<QProcess> start(const Lane& lane, const QString& kind, const QByteArray& root,
                                    const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = lane.environment;
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        return m_app.startWithRoot(kind + QLatin1Char('-') + lane.name + QStringLiteral(".qml"), root, {}, environment);
    }

    static QByteArray finish(QProcess& process)
    {
        if (!process.waitForFinished(scaledMs(120000)))
            process.kill();
        process.waitForFinished(scaledMs(10000));
        return process.readAllStandardError();
    }

    // Another program acts before step `writeAt` and the program is killed before step `step`
    // (never, past the last one).
    static QProcessEnvironment killAt(const Lane& lane, const Round& round, const QString& version)
    {
        QProcessEnvironment extra;
        if (round.writeAt > 0)
            extra.insert(QStringLiteral("KLARVIS_KILL_WRITE_AT"), QString::number(round.writeAt));
        if (round.plain)
            extra.insert(QStringLiteral("KLARVIS_KILL_PLAIN"), QStringLiteral("1"));
        if (round.noBirth)
            extra.insert(QStringLiteral("KLARVIS_KILL_NO_BIRTH"), QStringLiteral("1"));
        extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLARVIS_KILL_STEP_SHIM));
        extra.insert(QStringLiteral("KLARVIS_KILL_PREFIX"), lane.list());
        extra.insert(QStringLiteral("KLARVIS_KILL_AT"), QString::number(round.step));
        extra.insert(QStringLiteral("KLARVIS_KILL_WRITER"), round.writer);
        extra.insert(QStringLiteral("KLARVIS_KILL_VERSION"), version);
        return extra;
    }

    // A start after the killed run sees the file system that run saw: one that keeps no birth
    // times keeps none for it either.
    static QProcessEnvironment onTheSameFileSystem(const Round& round)
    {
        QProcessEnvironment extra;
        if (round.noBirth) {
            extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLARVIS_KILL_STEP_SHIM));
            extra.insert(QStringLiteral("KLARVIS_KILL_NO_BIRTH"), QStringLiteral("1"));
        }
        return extra;
    }

    static QByteArray savingRoot(const QByteArray& name)
    {
        QByteArray saving = kSavingRoot;
        return saving.replace("NAME", name);
    }

private slots:
    void initTestCase()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("A preloaded library does not go with the sanitizer's runtime");
#endif
    }

    void countVersionsAtEveryStep()
    {
        std::vector<std::unique_ptr<Lane>> lanes;
        for (int i = 0; i < kLanes; ++i) {
            lanes.push_back(std::make_unique<Lane>(i));
            QVERIFY(lanes.back()->root.isValid());
        }
        const Lane& first = *lanes.front();
        const QString version = QDir::temp().filePath(QStringLiteral("klarvis-anderes-%1.json").arg(::getpid()));

        // The list of one telescope as the program writes it.
        first.layOut({});
        QByteArray output = finish(*start(first, QStringLiteral("save"), savingRoot("Eigen")));
        const QByteArray own = readBytes(first.list());
        QVERIFY2(own.contains("Eigen"), output.right(2000).constData());
        QByteArray other = own;
        other.replace("Eigen", "Fremd");
        writeFile(version, other);

        const QByteArray saving = savingRoot("Eigen neu");
        QByteArray tellingAfter = kTellingRoot;
        tellingAfter.replace("WAIT", QByteArray::number(StartupStatus::kSaidAfterMs + 1000));
        QByteArray tellingAgain = kTellingRoot;
        tellingAgain.replace("WAIT", "0");

        QList<Round> rounds;
        for (const auto& [plain, noBirth] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
            // How many steps a run takes that saves the list once.
            first.layOut(own);
            output = finish(
                *start(first, QStringLiteral("save"), saving, killAt(first, {{}, plain, 0, 0, 0, noBirth}, {})));
            const int steps = int(output.count("kill-step "));
            QVERIFY2(steps > 4, output.right(3000).constData());
            qInfo("%d file-system steps on the list's names in a run that saves it once%s%s", steps,
                  plain ? " without the exchange and links" : "", noBirth ? " and without birth times" : "");
            rounds += roundsOf(steps, plain, noBirth);
        }

        struct Count
        {
            int written = 0, lost = 0, kept = 0, said = 0, inList = 0, saidTwice = 0, saidFalsely = 0, empty = 0,
                ownUnproven = 0,
                unreached = 0;
        };
        QMap<QString, Count> counts;
        for (qsizetype next = 0; next < rounds.size(); next += kLanes) {
            const size_t batch = size_t(std::min<qsizetype>(kLanes, rounds.size() - next));
            const auto roundOf = [&](size_t i) -> const Round& { return rounds[next + qsizetype(i)]; };
            // Each start of the batch's rounds beside the others: the killed save, then a start
            // that lets what it says count as said, then one more.
            std::vector<QByteArray> killed(batch), firstSeen(batch), secondSeen(batch);
            // The user's file at the kept name, as the killed run left it: its bytes and what file it is.
            std::vector<QByteArray> usersBytes(batch);
            std::vector<ino_t> usersFile(batch, 0);
            std::vector<std::unique_ptr<QProcess>> running(batch);
            for (size_t i = 0; i < batch; ++i) {
                lanes[i]->layOut(own);
                running[i] = start(*lanes[i], QStringLiteral("save"), saving, killAt(*lanes[i], roundOf(i), version));
            }
            std::vector<bool> reached(batch, true);
            for (size_t i = 0; i < batch; ++i) {
                killed[i] = finish(*running[i]);
                const Round& round = roundOf(i);
                if (struct stat info = {}; killed[i].contains("kill-step user")
                    && ::lstat(QFile::encodeName(lanes[i]->usersCopy()).constData(), &info) == 0) {
                    usersBytes[i] = readBytes(lanes[i]->usersCopy());
                    usersFile[i] = info.st_ino;
                }
                // A run that never came to the step (a save that went another way) kills nothing.
                if (round.step <= round.steps
                    && !killed[i].contains("kill-step " + QByteArray::number(round.step) + ' ')) {
                    qWarning().noquote() << round.row() << "never came to the step:" << killed[i].right(1500);
                    ++counts[round.writer + round.fileSystem()].unreached;
                    reached[i] = false;
                }
            }
            for (const auto& [root, seen] :
                 {std::pair{&tellingAfter, &firstSeen}, std::pair{&tellingAgain, &secondSeen}}) {
                for (size_t i = 0; i < batch; ++i)
                    running[i] = reached[i] ? start(*lanes[i], QStringLiteral("tell"), *root, onTheSameFileSystem(roundOf(i)))
                                            : nullptr;
                for (size_t i = 0; i < batch; ++i) {
                    if (running[i])
                        (*seen)[i] = finish(*running[i]);
                }
            }
            for (size_t i = 0; i < batch; ++i) {
                if (!reached[i])
                    continue;
                const Round& round = roundOf(i);
                const QString row = round.row();
                Count& count = counts[round.writer + round.fileSystem()];
                const Told after = tellOf(firstSeen[i]);
                QVERIFY2(after.ok, qPrintable(row + ": " + firstSeen[i].right(3000)));
                const Told again = tellOf(secondSeen[i]);
                QVERIFY2(again.ok, qPrintable(row + ": " + secondSeen[i].right(3000)));

                // Where the other program's version lies now, and what was said of the copies.
                const QFileInfo list(lanes[i]->list());
                QStringList holding;
                for (const QString& name : QDir(list.absolutePath()).entryList({list.fileName() + "*"}, QDir::Files)) {
                    const QString path = list.absolutePath() + QLatin1Char('/') + name;
                    if (readBytes(path) == other)
                        holding.append(path);
                }
                const bool atName = holding.contains(list.absoluteFilePath());
                const bool kept = std::any_of(holding.cbegin(), holding.cend(), [&](const QString& path) {
                    return path == list.absoluteFilePath() || path.contains(QStringLiteral(".fremd"))
                        || path.contains(QStringLiteral(".kaputt"));
                });
                const bool said = atName || std::any_of(holding.cbegin(), holding.cend(), [&](const QString& path) {
                                      return after.copiesSaid.contains(path);
                                  });
                const auto isUsers = [&](const QString& path) {
                    struct stat info = {};
                    return usersFile[i] != 0 && ::lstat(QFile::encodeName(path).constData(), &info) == 0
                        && info.st_ino == usersFile[i];
                };
                for (const QString& copy : after.copiesSaid) {
                    // The program's own version that it could not prove its own (no birth times,
                    // or its new version kept where another program's took the list's name) is
                    // said as such, not as another's.
                    const QByteArray bytes = readBytes(copy);
                    if (bytes == own || (bytes.contains("Eigen neu") && !bytes.contains("Fremd"))) {
                        ++count.ownUnproven;
                    } else if (bytes != other && !isUsers(copy)) {
                        ++count.saidFalsely;
                        qWarning().noquote() << row << "said as another's:" << copy;
                    }
                    if (again.copiesSaid.contains(copy)) {
                        ++count.saidTwice;
                        qWarning().noquote() << row << "said twice:" << copy;
                    }
                }
                // Where the user moved the list away, a start may find none.
                if (after.list.isEmpty() && round.writer != QStringLiteral("mv")) {
                    ++count.empty;
                    qWarning().noquote() << row << "showed no telescope";
                }
                if (usersFile[i] != 0) {
                    ++count.written;
                    const bool stays =
                        isUsers(lanes[i]->usersCopy()) && readBytes(lanes[i]->usersCopy()) == usersBytes[i];
                    count.kept += stays ? 1 : 0;
                    count.said += after.copiesSaid.contains(lanes[i]->usersCopy()) ? 1 : 0;
                    if (!stays) {
                        ++count.lost;
                        qWarning().noquote() << row << "removed or changed the user's file" << lanes[i]->usersCopy();
                    }
                    continue;
                }
                if (!killed[i].contains("kill-step writer"))
                    continue;
                ++count.written;
                count.kept += kept ? 1 : 0;
                count.inList += atName ? 1 : 0;
                count.said += said ? 1 : 0;
                if (!kept) {
                    ++count.lost;
                    qWarning().noquote() << row << "lost the other version; it lies under:" << holding;
                }
            }
        }
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const Count& count = it.value();
            if (count.written > 0 && !it.key().startsWith(QStringLiteral("rename"))
                && !it.key().startsWith(QStringLiteral("inplace")) && !it.key().startsWith(QStringLiteral("kept"))) {
                qInfo().noquote() << QStringLiteral("user's %1: %2 files made at a kept name, %3 removed or changed, "
                                                    "%4 kept, %5 said, %6 said twice, %7 said falsely, %8 starts "
                                                    "without a telescope, %9 rounds that never came to their step")
                                         .arg(it.key())
                                         .arg(count.written)
                                         .arg(count.lost)
                                         .arg(count.kept)
                                         .arg(count.said)
                                         .arg(count.saidTwice)
                                         .arg(count.saidFalsely)
                                         .arg(count.empty)
                                         .arg(count.unreached);
                continue;
            }
            qInfo().noquote()
                << QStringLiteral(
                       "writer %1: %2 versions written, %3 lost, %4 kept (%5 as the list), "
                       "%6 said, %7 said twice, %8 said falsely, %9 starts without a telescope, %10 rounds that never "
                       "came to their step, %11 of the program's own versions said as not proven")
                       .arg(it.key())
                       .arg(count.written)
                       .arg(count.lost)
                       .arg(count.kept)
                       .arg(count.inList)
                       .arg(count.said)
                       .arg(count.saidTwice)
                       .arg(count.saidFalsely)
                       .arg(count.empty)
                       .arg(count.unreached)
                       .arg(count.ownUnproven);
        }
        QFile::remove(version);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            QCOMPARE(it.value().lost, 0);
            QCOMPARE(it.value().said, it.value().written);
            QCOMPARE(it.value().saidTwice, 0);
            QCOMPARE(it.value().saidFalsely, 0);
            QCOMPARE(it.value().empty, 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestAppProcessKilledSaves)
#include "tst_app_process_killed_saves.moc"
