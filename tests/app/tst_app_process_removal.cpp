// How the real program starts after a telescope's removal was ended by a kill at one of its steps.

#include "app/startup_status.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/save_steps.h"
#include "fixtures/app_launcher.h"
#include "fixtures/telescope_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/telescope_removal.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace klarvis;
using namespace klarvis::test;

namespace {

const QString kOther = QStringLiteral("22222222-3333-4444-8555-666666666666");
const QString kPhoto = QStringLiteral("photo-0123abcd.jpg");

// What the next start says and shows: the telescopes' names and each notice as
// "kind:name:copies", the kind marked "+presetsKept" where it says presets kept in a folder.
const QByteArray kTellingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer tell: Timer {
        running: true
        interval: 0
        onTriggered: {
            let said = []
            for (let i = 0; i < Startup.dataNotices.length; ++i) {
                const notice = Startup.dataNotices[i]
                said.push(notice.kind + (notice.presetsKept ? "+presetsKept" : "") + ":" + (notice.name || "") + ":"
                          + notice.copies.join("|"))
            }
            console.warn("list=[" + Profiles.list.map(entry => entry.name).join(",") + "] said=[" + said.join(";") + "]")
            Qt.quit()
        }
    }
}
)";

// The window, shown until what it shows counts as said.
const QByteArray kShowingRoot = QByteArray(R"(
import QtQuick
import KlarVis

Main {
    property Timer end: Timer {
        running: Startup.ready
        interval: )")
    + QByteArray::number(StartupStatus::kSaidAfterMs + 1000) + R"(
        onTriggered: Qt.quit()
    }
}
)";

// Removes the telescope kScope in a child process that holds its presets as read, and kills the
// child at the `step`-th step of the saves and removals on the way (counting from 1). Before the
// removal, another program may change the presets after the read: by renaming its version `other`
// in ("rename") or by writing it into the file ("in place"). False when the removal ended before
// that step: every step has been tried. With "user's mv", the user moves the presets to the kept
// name ".fremd.3" right before the kill.
bool removeKilledAt(int step, const QString& writer, const QByteArray& other)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const QString presets = FocusPresetStore::filePathFor(kScope);
        datafile::HeldVersions::instance().holdRead(presets, datafile::readObject(presets), true);
        if (writer == QLatin1String("rename")) {
            const QString beside = QFileInfo(presets).absolutePath() + QStringLiteral("/sicherung");
            writeFile(beside, other);
            if (::rename(QFile::encodeName(beside).constData(), QFile::encodeName(presets).constData()) != 0)
                ::_exit(4);
        } else if (writer == QLatin1String("in place")) {
            QFile file(presets);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(other) != other.size())
                ::_exit(4);
            file.close();
        }
        int seen = 0;
        const bool usersMove = writer == QLatin1String("user's mv");
        datafile::setSaveStepForTest([&seen, step, usersMove, &presets](datafile::SaveStep) {
            if (++seen != step)
                return 0;
            // The user moves the presets to a kept name just then, where they still lie.
            if (usersMove)
                ::renameat2(AT_FDCWD, QFile::encodeName(presets).constData(), AT_FDCWD,
                            QFile::encodeName(presets + QStringLiteral(".fremd.3")).constData(), RENAME_NOREPLACE);
            ::kill(::getpid(), SIGKILL);
            return 0;
        });
        {
            TelescopeProfileStore store;
            store.removeProfile(kScope);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestAppProcessRemoval : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    void init()
    {
        AppLauncher::startAfresh();
    }

    // A removal killed at each of its steps, with its presets as the program read them, or changed
    // by another program before the removal (its version renamed in, or written into the file):
    // the next start shows the telescope whole where the list still holds it, and says so where
    // the removal had begun; where the list no longer holds it, the folder holds nothing of the
    // program's own (never the presets put back), the other program's version is kept and said, and
    // the start says that it finished the removal. Nothing of the removal is left for a later start
    // but what is to be said of it, until a window said it.
    void killedRemovalIsFinishedOrUndone_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("presets as read") << "none";
        QTest::newRow("another program renamed its presets in") << "rename";
        QTest::newRow("another program wrote into the presets") << "in place";
        // The user's copy of the presets ("cp") and a second name of a file of the user's, each at a
        // kept name and holding the very bytes the program held.
        QTest::newRow("the user's copy and hard link at kept names") << "user's copies";
        // The user's move of the presets to a kept name at the moment of the kill: the program's
        // own file, bytes and birth under a name the program did not give it.
        QTest::newRow("the user's move of the presets to a kept name") << "user's mv";
    }

    void killedRemovalIsFinishedOrUndone()
    {
        QFETCH(QString, writer);
        const QString folder = TelescopeProfileStore::profileDirectory(kScope);
        const QString presets = FocusPresetStore::filePathFor(kScope);
        const QByteArray own = R"({"formatVersion": 2, "presets": [{"name": "eigen", "cameraId": "cam"}]})";
        const QByteArray other = R"({"formatVersion": 2, "presets": [{"name": "fremd", "cameraId": "cam"}]})";
        const bool usersCopies = writer == QLatin1String("user's copies");
        const QString moved = presets + QStringLiteral(".fremd.3");
        bool usersMove = false;
        const QString copy = presets + QStringLiteral(".fremd");
        const QString link = presets + QStringLiteral(".fremd.1");
        const QString backup = QFileInfo(TelescopeProfileStore::directoryPath()).absolutePath()
            + QStringLiteral("/presets-sicherung.json");
        int undone = 0;
        int finished = 0;
        int untouched = 0;
        int step = 1;
        const auto layOut = [&] {
            AppLauncher::startAfresh();
            writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1})");
            writeFile(TelescopeProfileStore::filePath(),
                      profilesFile({QJsonObject{{"id", kScope}, {"name", "Newton"}, {"photoFile", kPhoto}},
                                    QJsonObject{{"id", kOther}, {"name", "Refraktor"}}},
                                   kScope));
            writeFile(folder + QLatin1Char('/') + kPhoto, "jpeg");
            writeFile(presets, own);
            if (usersCopies) {
                writeFile(copy, own);
                writeFile(backup, own);
                QCOMPARE(::link(QFile::encodeName(backup).constData(), QFile::encodeName(link).constData()), 0);
            }
        };
        for (;; ++step) {
            layOut();
            if (!removeKilledAt(step, writer, other))
                break;
            QVERIFY2(step < 100, "the removal never ends");
            usersMove = QFileInfo::exists(moved);

            auto process = m_app.startWithRoot(QStringLiteral("telling.qml"), kTellingRoot);
            QVERIFY(process->waitForFinished(test::scaledMs(60000)));
            const QByteArray told = process->readAllStandardError();
            QCOMPARE(process->exitCode(), 0);
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("list=\\[([^\\]]*)\\] said=\\[([^\\]]*)\\]"))
                    .match(QString::fromUtf8(told));
            QVERIFY2(match.hasMatch(), told.right(3000).constData());
            const QStringList list = match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            const QStringList said = match.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            const QString where = QStringLiteral("killed at step %1: list %2, said %3, folder %4")
                                      .arg(step)
                                      .arg(list.join(','), said.join(';'), entriesOf(folder).join(','));
            const QByteArray changed =
                writer == QLatin1String("none") || usersCopies || writer == QLatin1String("user's mv") ? own : other;
            if (usersMove) {
                // The user's file stays as it was, whatever became of the telescope.
                QVERIFY2(readBytes(moved) == own, qPrintable(where));
            }
            if (usersCopies) {
                // The user's copies stay as they were, whatever became of the telescope.
                QVERIFY2(readBytes(copy) == own && readBytes(link) == own, qPrintable(where));
                struct stat info = {};
                QVERIFY2(::lstat(QFile::encodeName(backup).constData(), &info) == 0 && info.st_nlink == 2,
                         qPrintable(where));
            }
            // What a start did is said until a window showed it for its time (the telling start
            // has no window), and not after that: the start after it finds nothing of the removal.
            const auto saysNothingOfIt = [this] {
                auto shown = m_app.startWithRoot(QStringLiteral("shown.qml"), kShowingRoot);
                if (!shown->waitForFinished(test::scaledMs(60000)) || shown->exitCode() != 0)
                    return false;
                auto again = m_app.startWithRoot(QStringLiteral("telling.qml"), kTellingRoot);
                const QByteArray next =
                    again->waitForFinished(test::scaledMs(60000)) ? again->readAllStandardError() : QByteArray();
                return next.contains("said=[") && !next.contains("telescopeRemoval")
                    && entriesOf(TelescopeProfileStore::directoryPath())
                           .filter(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}\\.klarvis-fassungen$")))
                           .isEmpty();
            };
            QVERIFY2(list.contains(QStringLiteral("Refraktor")), qPrintable(where));
            QVERIFY2(said.filter(QStringLiteral("listTakenBack")).isEmpty(), qPrintable(where));
            // A record left carries only what is to be said, until a window said it.
            QVERIFY2(!telescoperemoval::isUnderWay(kScope), qPrintable(where));
            const QStringList aboutIt = said.filter(QRegularExpression(QStringLiteral("^telescopeRemoval")));
            if (list.contains(QStringLiteral("Newton"))) {
                // The telescope is whole: its photo and its presets as they were.
                QCOMPARE(readBytes(folder + QLatin1Char('/') + kPhoto), QByteArray("jpeg"));
                QVERIFY2(readBytes(usersMove ? moved : presets) == changed, qPrintable(where));
                QVERIFY2(aboutIt.isEmpty() || aboutIt == QStringList{QStringLiteral("telescopeRemovalUndone:Newton:")},
                         qPrintable(where));
                aboutIt.isEmpty() ? ++untouched : ++undone;
                if (undone == 1 && !aboutIt.isEmpty())
                    QVERIFY2(saysNothingOfIt(), qPrintable(where));
                continue;
            }
            ++finished;
            if (finished == 1) {
                QVERIFY2(saysNothingOfIt(), qPrintable(where));
                // A start that finishes the removal and is killed in its splash leaves it to the
                // next start to say.
                layOut();
                QVERIFY(removeKilledAt(step, writer, other));
                auto hanging = m_app.startWithRoot(QStringLiteral("hanging.qml"), kHangingRoot);
                QByteArray seen;
                QVERIFY2(AppLauncher::waitForOutput(*hanging, seen, "start hangs", test::scaledMs(60000)),
                         seen.right(3000).constData());
                ::kill(pid_t(hanging->processId()), SIGKILL);
                QVERIFY(hanging->waitForFinished(test::scaledMs(10000)));
                QVERIFY(!telescoperemoval::isUnderWay(kScope));
                auto next = m_app.startWithRoot(QStringLiteral("telling.qml"), kTellingRoot);
                QVERIFY(next->waitForFinished(test::scaledMs(60000)));
                const QByteArray toldAfterKill = next->readAllStandardError();
                QVERIFY2(QString::fromUtf8(toldAfterKill)
                             .contains(QRegularExpression(
                                 QStringLiteral("telescopeRemovalFinished(\\+presetsKept)?:Newton:"))),
                         toldAfterKill.right(3000).constData());
            }
            // Nothing of the program's own is left, and another program's version lies in one kept
            // copy, said. Presets left in the folder are said as kept there, never as deleted.
            QStringList left = entriesOf(folder);
            const bool presetsLeft = !left.filter(QRegularExpression(QStringLiteral("^presets\\.json"))).isEmpty();
            QVERIFY2(aboutIt.size() == 1
                         && aboutIt.first().startsWith(
                             presetsLeft ? QStringLiteral("telescopeRemovalFinished+presetsKept:Newton:")
                                         : QStringLiteral("telescopeRemovalFinished:Newton:")),
                     qPrintable(where));
            if (usersCopies) {
                QVERIFY2(left
                             == QStringList(
                                 {QStringLiteral("presets.json.fremd"), QStringLiteral("presets.json.fremd.1")}),
                         qPrintable(where));
                QStringList copiesSaid;
                for (const QString& notice : said.filter(QRegularExpression(QStringLiteral("^keptCopiesFound::"))))
                    copiesSaid += notice.section(QLatin1Char(':'), 2).split(QLatin1Char('|'));
                QVERIFY2(copiesSaid.contains(copy) && copiesSaid.contains(link), qPrintable(where));
                continue;
            }
            if (usersMove) {
                QVERIFY2(left == QStringList{QStringLiteral("presets.json.fremd.3")}, qPrintable(where));
                QVERIFY2(said.filter(QStringLiteral("keptCopiesFound::") + moved).size() == 1, qPrintable(where));
                continue;
            }
            if (writer == QLatin1String("none") || writer == QLatin1String("user's mv")) {
                QVERIFY2(left.isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(left.size() == 1 && left.first().startsWith(QStringLiteral("presets.json.fremd")),
                     qPrintable(where));
            const QString kept = folder + QLatin1Char('/') + left.first();
            QVERIFY2(readBytes(kept) == other, qPrintable(where));
            // A copy the killed run made and never said is found by the next start, which says it
            // as a copy it found; one the run said went with its own words.
            QVERIFY2(said.filter(QRegularExpression(QStringLiteral("^(otherVersionKept[A-Za-z]*|keptCopiesFound)::")
                                                    + QRegularExpression::escape(kept) + QLatin1Char('$')))
                             .size()
                         == 1,
                     qPrintable(where));
        }
        qInfo().noquote() << QStringLiteral("%1: %2 steps; telescope kept untouched %3, kept and said %4, removal "
                                            "finished and said %5")
                                 .arg(writer)
                                 .arg(step - 1)
                                 .arg(untouched)
                                 .arg(undone)
                                 .arg(finished);
        QVERIFY(finished > 0 && undone > 0);
    }
};

QTEST_GUILESS_MAIN(TestAppProcessRemoval)
#include "tst_app_process_removal.moc"
