#include "collimation/screenshot_writer.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"
#include "settings/appsettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace klarvis;

// Screenshot files: where they go, what they are called, and when none is written.
class TestScreenshotWriter : public QObject
{
    Q_OBJECT

private slots:
    void paths_data()
    {
        QTest::addColumn<QString>("folderKind");
        QTest::addColumn<bool>("expectPath");
        QTest::newRow("existing folder") << "existing" << true;
        QTest::newRow("missing folders are made") << "missing" << true;
        QTest::newRow("folder given as file URL") << "url" << true;
        QTest::newRow("no folder configured") << "none" << false;
        QTest::newRow("folder blocked by a file") << "blocked" << false;
    }

    void paths()
    {
        QFETCH(QString, folderKind);
        QFETCH(bool, expectPath);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("bilder/neu"));
        AppSettings settings;
        if (folderKind == "existing") {
            QVERIFY(QDir().mkpath(folder));
            settings.screenshotPath = folder;
        } else if (folderKind == "missing") {
            settings.screenshotPath = folder;
        } else if (folderKind == "url") {
            settings.screenshotPath = QUrl::fromLocalFile(folder).toString();
        } else if (folderKind == "blocked") {
            test::writeFile(tmp.filePath(QStringLiteral("bilder")), "kein Ordner");
            settings.screenshotPath = folder;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Screenshot: Zielordner konnte nicht erzeugt werden:"));
        }
        const ScreenshotWriter writer(settings);
        const QString path = writer.nextFilePath();
        QCOMPARE(!path.isEmpty(), expectPath);
        if (!expectPath)
            return;
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QVERIFY(QRegularExpression(QStringLiteral("^klarvis_\\d{8}_\\d{6}_\\d{3}\\.png$"))
                    .match(QFileInfo(path).fileName())
                    .hasMatch());
        QVERIFY(!QFileInfo::exists(path));
    }

    // The folder is read at every shot, so a folder chosen later is the one written to.
    void followsTheChosenFolder()
    {
        QTemporaryDir tmp;
        AppSettings settings;
        const ScreenshotWriter writer(settings);
        QVERIFY(writer.nextFilePath().isEmpty());
        settings.screenshotPath = tmp.path();
        QCOMPARE(QFileInfo(writer.nextFilePath()).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    }

    void savesThePictureAsPng()
    {
        QTemporaryDir tmp;
        AppSettings settings;
        settings.screenshotPath = tmp.filePath(QStringLiteral("neu"));
        const ScreenshotWriter writer(settings);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        picture.setPixel(63, 47, qRgb(0, 0, 255));

        const QString path = writer.save(picture);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(8).startsWith("\x89PNG"));
        const QImage written(path);
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), picture);
    }

    void writesNothingWithoutAPictureOrAPlace_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no picture yet") << false << "tmp" << QString();
        QTest::newRow("no folder") << true << "" << QString();
        // Even for the superuser nothing can be made inside /proc.
        QTest::newRow("file cannot be written") << true << "/proc"
                                                << "^Screenshot: Speichern fehlgeschlagen:";
    }

    void writesNothingWithoutAPictureOrAPlace()
    {
        QFETCH(bool, picture);
        QFETCH(QString, folder);
        QFETCH(QString, warning);
        QTemporaryDir tmp;
        AppSettings settings;
        settings.screenshotPath = folder == "tmp" ? tmp.path() : folder;
        const ScreenshotWriter writer(settings);
        QImage image;
        if (picture) {
            image = QImage(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
        }
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(writer.save(image), QString());
        QVERIFY(QDir(tmp.path()).isEmpty());
    }

    // Something at the name the screenshot gets (a link, a folder): the picture takes a free name
    // beside it, and what lay there stays as it was, a link's target too. The entries cover every
    // name of a few seconds ahead and the shot waits for them to begin. A machine too slow to lay
    // them out in time, or to take the shot within them, tries again in a fresh folder with more
    // lead: only a shot whose own time is among the entries tells something.
    void savedBesideWhatLiesAtItsName_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a link") << "link";
        QTest::newRow("a folder") << "folder";
    }

    void savedBesideWhatLiesAtItsName()
    {
        QFETCH(QString, entry);
        QTemporaryDir tmp;
        const QString notes = tmp.filePath(QStringLiteral("notes.txt"));
        test::writeFile(notes, "MY PRIVATE NOTES\n");
        const QString format = QStringLiteral("yyyyMMdd_HHmmss_zzz");
        constexpr int kSpanMs = 3000;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (qint64 lead = 1000;; lead *= 2) {
            QVERIFY2(lead <= 64000, "no shot came within the names laid out for it in a minute");
            const QString folder = tmp.filePath(QStringLiteral("bilder-%1").arg(lead));
            QVERIFY(QDir().mkpath(folder));
            const QDateTime start = QDateTime::currentDateTime().addMSecs(lead);
            for (int ms = 0; ms < kSpanMs; ++ms) {
                const QString name = folder + QStringLiteral("/klarvis_%1.png").arg(start.addMSecs(ms).toString(format));
                if (entry == QLatin1String("link"))
                    QFile::link(notes, name);
                else
                    QDir().mkpath(name + QStringLiteral("/inhalt"));
            }
            const qint64 wait = QDateTime::currentDateTime().msecsTo(start);
            if (wait < 0)
                continue;
            QTest::qSleep(int(wait) + 1);
            const qsizetype entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
            AppSettings settings;
            settings.screenshotPath = folder;
            const ScreenshotWriter writer(settings);
            const QString path = writer.save(picture);
            QVERIFY(!path.isEmpty());
            const QDateTime taken = QDateTime::fromString(QFileInfo(path).fileName().mid(8, format.size()), format);
            QVERIFY2(taken.isValid(), qPrintable(path));
            if (taken >= start.addMSecs(kSpanMs))
                continue;
            QFile kept(notes);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("MY PRIVATE NOTES\n"));
            QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
            QVERIFY2(QFileInfo(path).fileName().endsWith(QLatin1String("_1.png")), qPrintable(path));
            QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::red));
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), entries + 1);
            break;
        }
    }

    // What a shot killed while saving left goes, at start and when another folder is set: the
    // program's own temporaries of the names it gives its shots, regular files of one name that
    // this account made and no save has touched for a while. Shots, the user's files, links (and
    // what they lead to), second names of a file, folders, another account's shots (a folder two
    // accounts share) and shots being saved now stay. A shot does not look through the folder:
    // in a folder of many shots that would hold every shot up.
    void removesWhatAKilledShotLeft_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("at start") << "start";
        QTest::newRow("once another folder is set") << "folder";
    }

    void removesWhatAKilledShotLeft()
    {
        QFETCH(QString, when);
        QTemporaryDir tmp;
        const test::KilledSaveFolder files{.folder = tmp.filePath(QStringLiteral("bilder")),
                                           .leftovers = {"klarvis_20261215_070501_123.png.klarvis-temp-Ab3xYz",
                                                         "klarvis_20261215_070501_123_7.png.klarvis-temp-000aaa",
                                                         "klarvis_20261215_070501_123_99.png.klarvis-temp-ZZZZZZ"},
                                           .leftoverBytes = "halb",
                                           .kept = {"klarvis_20261215_070501_123.png",
                                                    "klarvis_20261215_070501_123.png.backup",
                                                    "klarvis_20261215_070501_123.png.klarvis-temp-Ab3xYz7",
                                                    "klarvis_20261215_070501_123.png.klarvis-temp-Ab3x",
                                                    "klarvis_20261215_070501_123_100.png.klarvis-temp-Ab3xYz",
                                                    "klarvis_2026121_070501_123.png.klarvis-temp-Ab3xYz",
                                                    "Klarvis_20261215_070501_123.png.klarvis-temp-Ab3xYz",
                                                    "klarvis_20261215_070501_123.jpg.klarvis-temp-Ab3xYz",
                                                    "Urlaub.png.klarvis-temp-Ab3xYz", ".klarvis-temp-Ab3xYz"},
                                           .keptBytes = "halb",
                                           .outside = tmp.filePath(QStringLiteral("notes.txt")),
                                           .outsideBytes = "MY PRIVATE NOTES\n",
                                           .link = "klarvis_20261215_070501_124.png.klarvis-temp-Link01",
                                           .secondName = "klarvis_20261215_070501_125.png.klarvis-temp-Hard01",
                                           .subfolder = "klarvis_20261215_070501_126.png.klarvis-temp-Dir001",
                                           .fresh = {"klarvis_20261215_070501_127.png.klarvis-temp-Fr3sh1"},
                                           .othersAccount = {"klarvis_20261215_070501_128.png.klarvis-temp-Ot4er1"}};
        files.layOut();

        AppSettings settings;
        ScreenshotWriter writer(settings);
        if (when == QLatin1String("folder")) {
            settings.screenshotPath = tmp.filePath(QStringLiteral("vorher"));
            writer.removeLeftoversOfNewFolder();
        }
        settings.screenshotPath = files.folder;
        for (const QString& name : files.leftovers) {
            QTest::ignoreMessage(QtInfoMsg,
                                 qPrintable(QStringLiteral("Screenshot: Rest eines abgebrochenen "
                                                           "Speicherns entfernt: \"%1\"")
                                                .arg(files.path(name))));
        }
        writer.removeLeftoversOfNewFolder();
        files.verifyOnlyLeftoversGone();

        // Once per folder: a file left later waits for the next start or folder, not for a shot.
        const QString later = files.path(files.leftovers.first());
        test::writeFile(later, "halb");
        test::makeOld(later);
        writer.removeLeftoversOfNewFolder();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(!writer.save(picture).isEmpty());
        QVERIFY(QFileInfo::exists(later));
        QVERIFY(QFile::remove(later));
    }
};

QTEST_MAIN(TestScreenshotWriter)
#include "tst_screenshot_writer.moc"
