#include "app/startup_status.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/appsettings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>

using namespace klarvis;

namespace {

// The main window, in which the status counts a notice's time on screen.
struct NoticeWindow
{
    QQuickWindow window;

    explicit NoticeWindow(StartupStatus& status)
    {
        window.resize(200, 100);
        status.countTimeOnScreenIn(&window);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// Times are scaled down: minimum splash 600 ms, fallback at 400 ms (the application uses 3000/2000).
// Timers are coarse, so readiness is checked in a window around the expected moment.
class TestStartupStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    void readiness_data()
    {
        QTest::addColumn<int>("splashAtMs"); // -1: the splash never reports
        QTest::addColumn<int>("expectedReadyMs");

        QTest::newRow("first frame early") << 200 << 800;
        QTest::newRow("first frame after fallback") << 500 << 1000;
        QTest::newRow("first frame never") << -1 << 1000;
    }

    void readiness()
    {
        QFETCH(int, splashAtMs);
        QFETCH(int, expectedReadyMs);

        StartupStatus status;
        status.setSplashMinimumMs(600);
        QSignalSpy ready(&status, &StartupStatus::readyChanged);

        QTimer::singleShot(400, &status, [&] { status.beginMinimumDisplay(600); });
        if (splashAtMs >= 0)
            QTimer::singleShot(splashAtMs, &status, [&] { status.markSplashShown(); });
        status.markStartupFinished();

        QTest::qWait(expectedReadyMs - 120);
        QVERIFY(!status.ready());
        QCOMPARE(ready.count(), 0);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(status.ready(), test::scaledMs(400));

        // Later triggers change nothing: readyChanged is emitted exactly once.
        status.markSplashShown();
        status.beginMinimumDisplay(0);
        status.markStartupFinished();
        QTest::qWait(400);
        QCOMPARE(ready.count(), 1);
    }

    void minimumHoldsWhateverTheTimer_data()
    {
        QTest::addColumn<bool>("fromFirstFrame");

        QTest::newRow("counted from the first frame") << true;
        QTest::newRow("counted from the fallback") << false;
    }

    // A timer may fire early (a coarse one by up to 5 %, rounded to a wake-up boundary), yet the
    // splash stays up for its whole minimum. Counts started across 100 ms meet every rounding.
    void minimumHoldsWhateverTheTimer()
    {
        QFETCH(bool, fromFirstFrame);
        constexpr int kMinimumMs = 1000;
        constexpr int kCount = 12;
        std::array<std::unique_ptr<StartupStatus>, kCount> statuses;
        std::array<QElapsedTimer, kCount> clocks;
        std::array<qint64, kCount> shownNs{};
        int readyCount = 0;
        for (int i = 0; i < kCount; ++i) {
            statuses[i] = std::make_unique<StartupStatus>();
            StartupStatus* status = statuses[i].get();
            status->setSplashMinimumMs(kMinimumMs);
            status->markStartupFinished();
            connect(status, &StartupStatus::readyChanged, this, [&, i] {
                shownNs[i] = clocks[i].nsecsElapsed();
                ++readyCount;
            });
            QTimer::singleShot(i * 9, status, [&, i, status] {
                clocks[i].start();
                if (fromFirstFrame)
                    status->markSplashShown();
                else
                    status->beginMinimumDisplay(kMinimumMs);
            });
        }
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(readyCount, kCount, test::scaledMs(20000));
        for (int i = 0; i < kCount; ++i)
            QVERIFY2(shownNs[i] >= qint64(kMinimumMs) * 1000000,
                     qPrintable(QStringLiteral("count %1 ended after %2 ms").arg(i).arg(shownNs[i] / 1e6)));
    }

    void readyWaitsForStartupFinished()
    {
        StartupStatus status;
        QSignalSpy ready(&status, &StartupStatus::readyChanged);
        status.beginMinimumDisplay(0);
        QVERIFY(!status.ready());
        QCOMPARE(ready.count(), 0);
        status.markStartupFinished();
        QVERIFY(status.ready());
        QCOMPARE(ready.count(), 1);
    }

    void sameMessageEmitsNothing()
    {
        StartupStatus status;
        QSignalSpy changed(&status, &StartupStatus::messageChanged);
        status.setMessage(QStringLiteral("a"));
        status.setMessage(QStringLiteral("a"));
        status.setMessage(QStringLiteral("b"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(status.message(), QStringLiteral("b"));
    }

    // A notice the user has read does not come back at a later start that finds the same damage
    // still lying there: the same bytes, with the same copy, or (where no copy could be made) the
    // file itself, however it came back (a restore with its old time). Other damage is said; so is
    // the same damage once its file was read or saved whole between, while a whole read of another
    // file ends nothing.
    void readNoticeStaysRead_data()
    {
        QTest::addColumn<bool>("withCopy");
        QTest::addColumn<QString>("laterStart");
        QTest::addColumn<bool>("saidAgain");
        QTest::newRow("same copy") << true << "same" << false;
        QTest::newRow("a new copy") << true << "new copy" << true;
        QTest::newRow("same copy, file read whole between") << true << "whole between" << true;
        QTest::newRow("same copy, another file read whole between") << true << "other whole between" << false;
        QTest::newRow("same file, no copy") << false << "same" << false;
        QTest::newRow("same bytes put back with another time, no copy") << false << "put back" << false;
        QTest::newRow("file changed, no copy") << false << "file changed" << true;
        QTest::newRow("same file, no copy, read whole between") << false << "whole between" << true;
    }

    void readNoticeStaysRead()
    {
        QFETCH(bool, withCopy);
        QFETCH(QString, laterStart);
        QFETCH(bool, saidAgain);
        test::resetDataFolder();
        const QString file = test::dataFolder() + QStringLiteral("/profiles.json");
        test::writeFile(file, "{\"profiles\": [kaputt");
        const QString copy = file + QStringLiteral(".kaputt");
        if (withCopy)
            test::writeFile(copy, "{\"profiles\": [kaputt");
        const QStringList copies = withCopy ? QStringList{copy} : QStringList();
        const DataNotice notice = DataNotice::found(DataNotice::Kind::ProfilesInPart, file, copies);

        QStringList kept;
        {
            StartupStatus first;
            QSignalSpy acknowledged(&first, &StartupStatus::acknowledgedNoticesChanged);
            first.addDataNotices({notice});
            QCOMPARE(first.dataNotices().size(), 1);
            first.dismissDataNotices();
            QCOMPARE(first.dataNotices().size(), 0);
            QCOMPARE(acknowledged.count(), 1);
            kept = acknowledged.first().first().toStringList();
            QCOMPARE(kept, first.acknowledgedNotices());
            QCOMPARE(kept.size(), 1);
            QVERIFY(DataNotice::isKey(kept.first()));
        }

        QStringList laterCopies = copies;
        if (laterStart == QLatin1String("new copy")) {
            QVERIFY(QFile::remove(copy));
            test::writeFile(copy + QStringLiteral(".1"), "{\"profiles\": [anders kaputt");
            laterCopies = {copy + QStringLiteral(".1")};
        } else if (laterStart == QLatin1String("file changed")) {
            test::writeFile(file, "{\"profiles\": [anders kaputt");
        } else if (laterStart == QLatin1String("put back")) {
            QVERIFY(QFile::remove(file));
            test::writeFile(file, "{\"profiles\": [kaputt");
            QFile putBack(file);
            QVERIFY(putBack.open(QIODevice::ReadOnly));
            QVERIFY(putBack.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        } else if (laterStart.endsWith(QLatin1String("whole between"))) {
            // A run between read the file (or another one) whole, then the same damage came back.
            StartupStatus between;
            between.setAcknowledgedNotices(kept);
            QSignalSpy acknowledged(&between, &StartupStatus::acknowledgedNoticesChanged);
            const bool thisFile = laterStart == QLatin1String("whole between");
            between.endAcknowledgements(thisFile ? file : test::dataFolder() + QStringLiteral("/correctors.json"));
            QCOMPARE(acknowledged.count(), thisFile ? 1 : 0);
            kept = between.acknowledgedNotices();
        }
        const DataNotice later = DataNotice::found(DataNotice::Kind::ProfilesInPart, file, laterCopies);
        StartupStatus second;
        second.setAcknowledgedNotices(kept);
        second.addDataNotices({later});
        QCOMPARE(second.dataNotices().size(), saidAgain ? 1 : 0);
    }

    // A damage whose file was saved whole in the run is over, whether the user closed its notice
    // before the save or after: when the damaged file comes back (a restore with its old time),
    // the damage is said again. Without a whole save it stays read.
    void wholeSaveEndsAClosedDamage_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("saidAgain");
        for (const char* name : {"correctors.json", "profiles.json", "appsettings.json.bak"}) {
            QTest::addRow("%s, save then close", name) << "save then close" << name << true;
            QTest::addRow("%s, close then save", name) << "close then save" << name << true;
            QTest::addRow("%s, no save", name) << "no save" << name << false;
        }
    }

    void wholeSaveEndsAClosedDamage()
    {
        QFETCH(QString, order);
        QFETCH(QString, file);
        QFETCH(bool, saidAgain);
        test::resetDataFolder();
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        const QByteArray damaged = "{\"eintraege\": [kaputt";
        test::writeFile(path, damaged);
        test::writeFile(path + QStringLiteral(".kaputt"), damaged);
        const QDateTime damagedTime = QFileInfo(path).lastModified();
        const DataNotice notice =
            DataNotice::found(DataNotice::Kind::CorrectorsDamaged, path, {path + QStringLiteral(".kaputt")});

        QStringList kept;
        {
            StartupStatus status;
            connect(&datafile::HeldVersions::instance(), &datafile::HeldVersions::versionWhole, &status,
                    &StartupStatus::endAcknowledgements);
            status.addDataNotices({notice});
            if (order == QLatin1String("save then close"))
                QVERIFY(datafile::writeBytes(path, "{\"eintraege\": []}").ok());
            status.dismissDataNotices();
            if (order == QLatin1String("close then save"))
                QVERIFY(datafile::writeBytes(path, "{\"eintraege\": []}").ok());
            kept = status.acknowledgedNotices();
        }
        // cp -p of the damaged file.
        test::writeFile(path, damaged);
        QFile restored(path);
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QVERIFY(restored.setFileTime(damagedTime, QFileDevice::FileModificationTime));
        test::writeFile(path + QStringLiteral(".kaputt.1"), damaged);
        StartupStatus later;
        later.setAcknowledgedNotices(kept);
        later.addDataNotices(
            {DataNotice::found(DataNotice::Kind::CorrectorsDamaged, path, {path + QStringLiteral(".kaputt.1")})});
        QCOMPARE(later.dataNotices().size(), saidAgain ? 1 : 0);
    }

    // What the program moved aside on its own (a crash report that is none, a link in a data
    // file's place) is said each time it happens: the same bytes set aside again are a new event.
    void setAsideIsSaidEachTime()
    {
        test::resetDataFolder();
        const QString crash = test::dataFolder() + QStringLiteral("/crash.txt");
        test::writeFile(crash + QStringLiteral(".kaputt"), "kein Bericht");
        QStringList kept;
        {
            StartupStatus first;
            first.addDataNotices({DataNotice::found(DataNotice::Kind::CrashReportSetAside, crash,
                                                    {crash + QStringLiteral(".kaputt")})});
            first.dismissDataNotices();
            kept = first.acknowledgedNotices();
        }
        test::writeFile(crash + QStringLiteral(".kaputt.1"), "kein Bericht");
        StartupStatus second;
        second.setAcknowledgedNotices(kept);
        second.addDataNotices({DataNotice::found(DataNotice::Kind::CrashReportSetAside, crash,
                                                 {crash + QStringLiteral(".kaputt.1")})});
        second.addDataNotices({DataNotice::entrySetAside(crash, crash + QStringLiteral(".kaputt.2"))});
        QCOMPARE(second.dataNotices().size(), 2);
    }

    // A save that kept another program's version says so each time it happens, and it is no
    // damage that a later start could find again: nothing of it is kept as read.
    void otherVersionKeptIsSaidEachTime()
    {
        StartupStatus status;
        QSignalSpy acknowledged(&status, &StartupStatus::acknowledgedNoticesChanged);
        const QString file = test::dataFolder() + QStringLiteral("/correctors.json");
        status.addDataNotices({DataNotice::otherVersionKept(file, file + QStringLiteral(".fremd"))});
        status.addDataNotices({DataNotice::otherVersionKept(file, file + QStringLiteral(".fremd"))});
        QCOMPARE(status.dataNotices().size(), 1);
        status.dismissDataNotices();
        QCOMPARE(acknowledged.last().first().toStringList(), QStringList());
        status.addDataNotices({DataNotice::otherVersionKept(file, file + QStringLiteral(".fremd.1"))});
        QCOMPARE(status.dataNotices().size(), 1);
    }

    // A copy kept beside a data file counts as said once the window shows it, not before and not
    // from the window's close on: the next start finds it where it lies and says it unless it was
    // said; a copy that lies there no more is forgotten.
    void keptCopyIsSaidOnceTheWindowShowsIt_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("saidAgain");
        QTest::newRow("while the window shows") << "shown" << false;
        QTest::newRow("closed by the user at once") << "read" << false;
        QTest::newRow("before the window shows") << "splash" << true;
        QTest::newRow("while the window closes") << "closing" << true;
        QTest::newRow("window closed right after it showed") << "closed at once" << true;
    }

    void keptCopyIsSaidOnceTheWindowShowsIt()
    {
        QFETCH(QString, when);
        QFETCH(bool, saidAgain);
        test::resetDataFolder();
        const QString file = test::dataFolder() + QStringLiteral("/appsettings.json");
        const QString copy = file + QStringLiteral(".fremd");
        test::writeFile(copy, R"({"language": "fr"})");
        QStringList said;
        {
            StartupStatus first;
            NoticeWindow window(first);
            QSignalSpy changed(&first, &StartupStatus::saidCopiesChanged);
            first.markStartupFinished();
            if (when != QLatin1String("splash")) {
                first.beginMinimumDisplay(0);
                QVERIFY(window.show());
            }
            if (when == QLatin1String("closing"))
                first.windowClosing();
            first.addDataNotices({DataNotice::otherVersionKept(file, copy)});
            QCOMPARE(first.dataNotices().size(), 1);
            if (when == QLatin1String("read"))
                first.dismissDataNotices();
            if (when == QLatin1String("closed at once"))
                first.windowClosing();
            // Said only once the open window has shown it for a moment, or the user closed it.
            if (saidAgain)
                QTest::qWait(StartupStatus::kSaidAfterMs + 500);
            else
                KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), StartupStatus::kSaidAfterMs * 3);
            said = first.saidCopies();
            QCOMPARE(changed.isEmpty(), saidAgain);
        }
        StartupStatus next;
        next.setSaidCopies(said);
        next.addKeptCopies({DataNotice::keptCopyFound(file, copy)});
        QCOMPARE(next.dataNotices().size(), saidAgain ? 1 : 0);
        // Changed bytes under the same name are another version to say.
        test::writeFile(copy, R"({"language": "it"})");
        StartupStatus changedCopy;
        changedCopy.setSaidCopies(said);
        changedCopy.addKeptCopies({DataNotice::keptCopyFound(file, copy)});
        QCOMPARE(changedCopy.dataNotices().size(), 1);
        StartupStatus gone;
        gone.setSaidCopies(said);
        gone.addKeptCopies({});
        QCOMPARE(gone.saidCopies(), QStringList());
    }

    // That the data folder's file system cannot guard the lists is said once: it counts as said
    // once the open window has shown it for a moment (or the user closed it), and a later start
    // that finds it again at its first save says nothing. Before the window shows, it is not said.
    void unguardedFolderIsSaidOnce_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("saidAgain");
        QTest::newRow("while the window shows") << "shown" << false;
        QTest::newRow("closed by the user at once") << "read" << false;
        QTest::newRow("before the window shows") << "splash" << true;
    }

    void unguardedFolderIsSaidOnce()
    {
        QFETCH(QString, when);
        QFETCH(bool, saidAgain);
        const DataNotice unguarded = DataNotice::unguardedFolder(test::dataFolder());
        bool said = false;
        {
            StartupStatus first;
            NoticeWindow window(first);
            QSignalSpy changed(&first, &StartupStatus::unguardedSaidChanged);
            first.markStartupFinished();
            if (when != QLatin1String("splash")) {
                first.beginMinimumDisplay(0);
                QVERIFY(window.show());
            }
            first.addDataNotices({unguarded});
            first.addDataNotices({unguarded});
            QCOMPARE(first.dataNotices().size(), 1);
            if (when == QLatin1String("read"))
                first.dismissDataNotices();
            if (saidAgain)
                QTest::qWait(StartupStatus::kSaidAfterMs + 500);
            else
                KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), StartupStatus::kSaidAfterMs * 3);
            QCOMPARE(changed.size(), saidAgain ? 0 : 1);
            said = first.unguardedSaid();
        }
        StartupStatus next;
        next.setUnguardedSaid(said);
        next.addDataNotices({unguarded});
        QCOMPARE(next.dataNotices().size(), saidAgain ? 1 : 0);
    }

    // Each copy counts its own time on screen: one that joins the band later restarts no other's
    // count, so a copy shown for its time is said even when another joins just before the run
    // ends, and the one that joined is not said before its own time.
    void eachCopyCountsItsOwnTimeOnScreen()
    {
        test::resetDataFolder();
        const QString file = test::dataFolder() + QStringLiteral("/profiles.json");
        const QString early = file + QStringLiteral(".fremd");
        const QString late = file + QStringLiteral(".fremd.1");
        test::writeFile(early, R"({"profiles": [1]})");
        test::writeFile(late, R"({"profiles": [2]})");
        StartupStatus status;
        NoticeWindow window(status);
        status.markStartupFinished();
        status.beginMinimumDisplay(0);
        QVERIFY(window.show());
        status.addDataNotices({DataNotice::otherVersionKept(file, early)});
        QTest::qWait(StartupStatus::kSaidAfterMs / 2);
        status.addDataNotices({DataNotice::otherVersionKept(file, late)});
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(status.saidCopies().size(), 1, StartupStatus::kSaidAfterMs);
        QCOMPARE(status.saidCopies(), QStringList{DataNotice::copyKeyOf(early)});
        status.windowClosing();
        QTest::qWait(StartupStatus::kSaidAfterMs);
        QCOMPARE(status.saidCopies(), QStringList{DataNotice::copyKeyOf(early)});
    }

    // Hundreds of copies of one list are said together, in one notice, and each is said once: the
    // record keeps every copy that still lies there, through the settings file too.
    void manyCopiesAreSaidTogetherOnce()
    {
        test::resetDataFolder();
        const QString file = test::dataFolder() + QStringLiteral("/profiles.json");
        constexpr int kCopies = 300;
        QList<DataNotice> found;
        for (int i = 0; i < kCopies; ++i) {
            const QString copy = file + QStringLiteral(".fremd.%1").arg(i + 1);
            test::writeFile(copy, QByteArray::number(i));
            found.append(DataNotice::keptCopyFound(file, copy));
        }
        found.append(DataNotice::keptCopyFound(test::dataFolder() + QStringLiteral("/correctors.json"),
                                               test::dataFolder() + QStringLiteral("/correctors.json.fremd")));
        QStringList said;
        {
            StartupStatus first;
            NoticeWindow window(first);
            first.markStartupFinished();
            first.beginMinimumDisplay(0);
            QVERIFY(window.show());
            first.addKeptCopies(found);
            const QVariantList notices = first.dataNotices();
            QCOMPARE(notices.size(), 2);
            QCOMPARE(notices.first().toMap().value("copies").toStringList().size(), kCopies);
            QCOMPARE(notices.first().toMap().value("kind").toString(), QStringLiteral("keptCopiesFound"));
            KLARVIS_TRY_COMPARE_WITH_TIMEOUT(first.saidCopies().size(), kCopies + 1, StartupStatus::kSaidAfterMs * 3);
            AppSettings settings;
            settings.saidCopies = first.saidCopies();
            said = AppSettings::fromJson(settings.toJson(), AppSettings()).saidCopies;
        }
        QCOMPARE(said.size(), kCopies + 1);
        for (int start = 0; start < 2; ++start) {
            StartupStatus next;
            next.setSaidCopies(said);
            next.addKeptCopies(found);
            QCOMPARE(next.dataNotices().size(), 0);
            QCOMPARE(next.saidCopies().size(), kCopies + 1);
        }
    }

    // A list put back at a start is said however the run ends: shown too briefly or not at all (the
    // run ends during the splash), the end of the run keeps it for the next start; shown for its
    // time or closed by the user, it is said.
    void listPutBackIsKeptUntilSaid_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("kept");
        QTest::newRow("run ends during the splash") << "splash" << true;
        QTest::newRow("window closed right after it showed") << "closed at once" << true;
        QTest::newRow("while the window shows") << "shown" << false;
        QTest::newRow("closed by the user at once") << "read" << false;
    }

    void listPutBackIsKeptUntilSaid()
    {
        QFETCH(QString, when);
        QFETCH(bool, kept);
        const QString file = test::dataFolder() + QStringLiteral("/profiles.json");
        for (const DataNotice::Kind kind :
             {DataNotice::Kind::ListTakenBack, DataNotice::Kind::SavedVersionPutInPlace}) {
            const DataNotice putBack = DataNotice::putBack(kind, file);
            StartupStatus status;
            NoticeWindow window(status);
            status.markStartupFinished();
            status.addDataNotices({putBack});
            if (when != QLatin1String("splash")) {
                status.beginMinimumDisplay(0);
                QVERIFY(window.show());
            }
            if (when == QLatin1String("closed at once"))
                status.windowClosing();
            if (when == QLatin1String("read"))
                status.dismissDataNotices();
            if (when == QLatin1String("shown"))
                QTest::qWait(StartupStatus::kSaidAfterMs + 500);
            status.windowClosing();
            QCOMPARE(status.shownUnsaid(), kept ? QList<DataNotice>{putBack} : QList<DataNotice>());
            // As the settings file carries it to the next start.
            QCOMPARE(DataNotice::fromEventRecord(putBack.toEventRecord()), std::optional<DataNotice>(putBack));
        }
    }

    // A notice counts its time from the first frame of the window that shows it, not from when
    // the window may open (at a busy start it comes seconds later), and a window that stops being
    // shown before the time is up starts the count anew: what is said once (a kept copy, the
    // unguarded folder, a list put back, a removal finished) is said only after the whole time on
    // screen, and stays to be said until then.
    void noticeCountsItsTimeOnScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the window shows late") << "late";
        QTest::newRow("the window is hidden before the time is up") << "hidden";
    }

    void noticeCountsItsTimeOnScreen()
    {
        QFETCH(QString, window);
        test::resetDataFolder();
        const QString file = test::dataFolder() + QStringLiteral("/profiles.json");
        test::writeFile(file + QStringLiteral(".fremd"), R"({"profiles": []})");
        DataNotice removed;
        removed.kind = DataNotice::Kind::TelescopeRemovalFinished;
        removed.file = test::dataFolder() + QStringLiteral("/profiles/x");
        removed.name = QStringLiteral("Newton");
        // Removals whose folder stays with presets in it, at a start and in the window.
        DataNotice finishedKeeping = removed;
        finishedKeeping.file = test::dataFolder() + QStringLiteral("/profiles/y");
        finishedKeeping.copies = QStringList{finishedKeeping.file};
        finishedKeeping.presetsKept = true;
        DataNotice folderKept = finishedKeeping;
        folderKept.kind = DataNotice::Kind::TelescopeFolderKept;
        folderKept.file = test::dataFolder() + QStringLiteral("/profiles/z");
        folderKept.copies = QStringList{folderKept.file};
        const QList<DataNotice> notices{DataNotice::otherVersionKept(file, file + QStringLiteral(".fremd")),
                                        DataNotice::unguardedFolder(test::dataFolder()),
                                        DataNotice::putBack(DataNotice::Kind::ListTakenBack, file),
                                        removed,
                                        finishedKeeping,
                                        folderKept};
        StartupStatus status;
        NoticeWindow shown(status);
        QSignalSpy unsaid(&status, &StartupStatus::unsaidChanged);
        status.markStartupFinished();
        status.beginMinimumDisplay(0);
        QVERIFY(status.ready());
        status.addDataNotices(notices);
        QCOMPARE(status.shownUnsaid(), notices);
        QCOMPARE(unsaid.size(), 1);
        if (window == QLatin1String("late")) {
            QTest::qWait(StartupStatus::kSaidAfterMs + 500);
            QCOMPARE(status.shownUnsaid(), notices);
            QVERIFY(shown.show());
        } else {
            QVERIFY(shown.show());
            QTest::qWait(StartupStatus::kSaidAfterMs / 2);
            shown.window.hide();
            KLARVIS_TRY_VERIFY(!shown.window.isExposed());
            QTest::qWait(StartupStatus::kSaidAfterMs / 2);
            QVERIFY(shown.show());
        }
        // Not said before its time on screen, and said once that has passed.
        QTest::qWait(StartupStatus::kSaidAfterMs - 1000);
        QCOMPARE(status.shownUnsaid(), notices);
        QVERIFY(status.saidCopies().isEmpty());
        QVERIFY(!status.unguardedSaid());
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(status.shownUnsaid(), QList<DataNotice>(), test::scaledMs(3000));
        QCOMPARE(status.saidCopies(), QStringList{DataNotice::copyKeyOf(file + QStringLiteral(".fremd"))});
        QVERIFY(status.unguardedSaid());
        QCOMPARE(unsaid.size(), 2);
        // As the settings file carries them to the next start.
        for (const DataNotice& telescope : {removed, finishedKeeping, folderKept})
            QCOMPARE(DataNotice::fromEventRecord(telescope.toEventRecord()), std::optional<DataNotice>(telescope));
    }

    // Two folders of one file system (the data folder, a telescope's) make one notice.
    void unguardedFileSystemIsOneNotice()
    {
        StartupStatus status;
        status.addDataNotices({DataNotice::unguardedFolder(test::dataFolder())});
        status.addDataNotices({DataNotice::unguardedFolder(test::dataFolder() + QStringLiteral("/profiles/x"))});
        QCOMPARE(status.dataNotices().size(), 1);
    }

    // What is kept stays bounded: the oldest read notices go first.
    void readNoticesAreBounded()
    {
        test::resetDataFolder();
        StartupStatus status;
        QSignalSpy acknowledged(&status, &StartupStatus::acknowledgedNoticesChanged);
        QString first;
        for (int i = 0; i < AppSettings::kMaxAcknowledgedNotices + 3; ++i) {
            const QString file = test::dataFolder() + QStringLiteral("/presets-%1.json").arg(i);
            test::writeFile(file, "kaputt");
            status.addDataNotices({DataNotice::found(DataNotice::Kind::PresetsDamaged, file, {})});
            status.dismissDataNotices();
            if (i == 0)
                first = status.acknowledgedNotices().constFirst();
        }
        QCOMPARE(status.acknowledgedNotices().size(), AppSettings::kMaxAcknowledgedNotices);
        QVERIFY(!status.acknowledgedNotices().contains(first));
        QCOMPARE(acknowledged.last().first().toStringList(), status.acknowledgedNotices());
    }
};

QTEST_MAIN(TestStartupStatus)
#include "tst_startup_status.moc"
