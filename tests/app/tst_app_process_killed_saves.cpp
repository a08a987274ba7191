// The real program killed at every file-system step of a save of the telescope list, beside
// another program that renames its version in or writes it into the list at that very step:
// the versions lost, kept, said, said twice and said falsely, over the next two starts.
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

} // namespace

class TestAppProcessKilledSaves : public QObject
{
    Q_OBJECT

    AppLauncher m_app;

    std::unique_ptr<QProcess> run(const QByteArray& root, const QProcessEnvironment& extra, QByteArray& output)
    {
        auto process = m_app.startWithRoot(QStringLiteral("root.qml"), root, {}, extra);
        if (!process->waitForFinished(scaledMs(120000)))
            process->kill();
        process->waitForFinished(scaledMs(10000));
        output = process->readAllStandardError();
        return process;
    }

    // Another program acts before step `writeAt` and the program is killed before step `step`
    // (never, past the last one).
    QProcessEnvironment killAt(int step, const QString& writer, const QString& version, int writeAt = 0) const
    {
        QProcessEnvironment extra;
        if (writeAt > 0)
            extra.insert(QStringLiteral("KLARVIS_KILL_WRITE_AT"), QString::number(writeAt));
        extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLARVIS_KILL_STEP_SHIM));
        extra.insert(QStringLiteral("KLARVIS_KILL_PREFIX"), TelescopeProfileStore::filePath());
        extra.insert(QStringLiteral("KLARVIS_KILL_AT"), QString::number(step));
        extra.insert(QStringLiteral("KLARVIS_KILL_WRITER"), writer);
        extra.insert(QStringLiteral("KLARVIS_KILL_VERSION"), version);
        return extra;
    }

    // The list of one telescope as the program writes it.
    QByteArray ownList()
    {
        layOutOwnList({});
        QByteArray output;
        QByteArray saving = kSavingRoot;
        saving.replace("NAME", "Eigen");
        const auto process = run(saving, {}, output);
        if (process->exitCode() != 0)
            qWarning("%s", output.right(2000).constData());
        return readBytes(TelescopeProfileStore::filePath());
    }

    // The data folder as the run before left it: the settings and the list `own` (none: empty).
    static void layOutOwnList(const QByteArray& own)
    {
        AppLauncher::startAfresh();
        writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1})");
        if (!own.isEmpty())
            writeFile(TelescopeProfileStore::filePath(), own);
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
        const QString version = QDir::temp().filePath(QStringLiteral("klarvis-anderes-%1.json").arg(::getpid()));
        const QByteArray own = ownList();
        QVERIFY(own.contains("Eigen"));
        layOutOwnList(own);
        QByteArray other = own;
        other.replace("Eigen", "Fremd");
        writeFile(version, other);

        // How many steps a run takes that saves the list once.
        QByteArray output;
        QByteArray saving = kSavingRoot;
        saving.replace("NAME", "Eigen neu");
        run(saving, killAt(0, QString(), QString()), output);
        const int steps = int(output.count("kill-step "));
        QVERIFY2(steps > 4, output.right(3000).constData());
        qInfo("%d file-system steps on the list's names in a run that saves it once", steps);

        QByteArray tellingAfter = kTellingRoot;
        tellingAfter.replace("WAIT", QByteArray::number(StartupStatus::kSaidAfterMs + 1000));
        QByteArray tellingAgain = kTellingRoot;
        tellingAgain.replace("WAIT", "0");
        struct Count
        {
            int written = 0, lost = 0, kept = 0, said = 0, inList = 0, saidTwice = 0, saidFalsely = 0, empty = 0,
                unreached = 0;
        };
        QMap<QString, Count> counts;
        // Another program acts before a step, and the program is killed before that step or any
        // later one, or not at all (one past the last).
        QList<std::pair<int, int>> rounds;
        for (int writeAt = 1; writeAt <= steps; ++writeAt) {
            for (int step = writeAt; step <= steps + 1; ++step)
                rounds.append({writeAt, step});
        }
        for (const QString& writer : {QStringLiteral("none"), QStringLiteral("rename"), QStringLiteral("inplace")}) {
            Count& count = counts[writer];
            for (const auto& [writeAt, step] : rounds) {
                if (writer == QLatin1String("none") && writeAt != step)
                    continue;
                const QString row =
                    QStringLiteral("%1 before step %2, killed before step %3").arg(writer).arg(writeAt).arg(step);
                layOutOwnList(own);
                QByteArray killed;
                run(saving, killAt(step, writer, version, writeAt), killed);
                const bool written = killed.contains("kill-step writer");
                if (step <= steps && !killed.contains("kill-step " + QByteArray::number(step) + ' ')) {
                    // A run that never came to the step (a save that went another way) kills nothing.
                    qWarning().noquote() << row << "never came to the step:" << killed.right(1500);
                    ++count.unreached;
                    continue;
                }
                QByteArray first;
                run(tellingAfter, {}, first);
                const Told after = tellOf(first);
                QVERIFY2(after.ok, qPrintable(row + ": " + first.right(3000)));
                QByteArray second;
                run(tellingAgain, {}, second);
                const Told again = tellOf(second);
                QVERIFY2(again.ok, qPrintable(row + ": " + second.right(3000)));

                // Where the other program's version lies now, and what was said of the copies.
                const QFileInfo list(TelescopeProfileStore::filePath());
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
                for (const QString& copy : after.copiesSaid) {
                    if (readBytes(copy) != other) {
                        ++count.saidFalsely;
                        qWarning().noquote() << row << "said as another's:" << copy;
                    }
                    if (again.copiesSaid.contains(copy)) {
                        ++count.saidTwice;
                        qWarning().noquote() << row << "said twice:" << copy;
                    }
                }
                if (after.list.isEmpty()) {
                    ++count.empty;
                    qWarning().noquote() << row << "showed no telescope";
                }
                if (!written)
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
            qInfo().noquote()
                << QStringLiteral(
                       "writer %1: %2 versions written, %3 lost, %4 kept (%5 as the list), "
                       "%6 said, %7 said twice, %8 said falsely, %9 starts without a telescope, %10 rounds that never "
                       "came to their step")
                       .arg(writer)
                       .arg(count.written)
                       .arg(count.lost)
                       .arg(count.kept)
                       .arg(count.inList)
                       .arg(count.said)
                       .arg(count.saidTwice)
                       .arg(count.saidFalsely)
                       .arg(count.empty)
                       .arg(count.unreached);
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
