/*
 * Drives the telescope profile store through setting, framing, replacing and clearing a photo, and
 * checks both the map it returns and the files it leaves on disk. Source pictures are generated in
 * memory, written below the data folder and handed over as file URLs; the stored copy is then
 * found again through the profile's photoUrl. Slots ending in _data fill the rows for the slot of
 * the same name, and init runs before every row, so no row sees another's profiles. The pictures'
 * two colours let a pixel check tell a turned result from an unturned one.
 */
#include "fixtures/test_app.h"
#include "profiles/telescope_profile_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace klarvis;

namespace {

// A two-coloured picture: red on the left half, blue on the right, so a turn shows.
QImage halves(int width, int height)
{
    // RGB32 keeps four bytes per pixel, which is what allows a scan line to be written as an array
    // of QRgb below.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Integer division puts the border at the middle: for a width of 40, columns 0 to 19 turn
        // red and 20 to 39 stay blue.
        for (int x = 0; x < width / 2; ++x)
            line[x] = qRgb(255, 0, 0);
    }
    return image;
}

// A JPEG with an EXIF orientation tag, written by hand: an APP1 segment with a big-endian TIFF
// header and one IFD entry (0x0112, SHORT) right after the start-of-image marker.
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // Every append with an escaped literal passes its length, because the bytes contain zeros and
    // a plain C string would end at the first one. The block comes to 26 bytes: 8 of header, 2 for
    // the entry count, 12 for the entry and 4 for the next offset.
    QByteArray tiff;
    tiff.append("MM\x00\x2a", 4);
    tiff.append("\x00\x00\x00\x08", 4); // offset of IFD0
    tiff.append("\x00\x01", 2);         // one entry
    tiff.append("\x01\x12\x00\x03", 4); // orientation, SHORT
    tiff.append("\x00\x00\x00\x01", 4); // count 1
    // A SHORT fills only the first two of the four value bytes, high byte first, so orientation 6
    // becomes 00 06 00 00.
    tiff.append(char(orientation >> 8)).append(char(orientation & 0xff)).append("\x00\x00", 2);
    tiff.append("\x00\x00\x00\x00", 4); // no next IFD

    QByteArray app1("\xff\xe1", 2);
    // The segment length counts its own two bytes, the six of the Exif header and the TIFF block,
    // but not the marker: 2 + 6 + 26 = 34.
    const quint16 length = quint16(2 + 6 + tiff.size());
    app1.append(char(length >> 8)).append(char(length & 0xff));
    app1.append("Exif\x00\x00", 6).append(tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QString photoPath(const TelescopeProfileStore& store, const QString& id)
{
    // Without a photo the URL is empty and so is the path returned here.
    return QUrl(store.profile(id).value("photoUrl").toString()).toLocalFile();
}

// JPEG shifts colours a little, so each channel may differ by up to 59. Pure red and pure blue lie
// 255 apart in two channels and cannot be taken for each other.
bool near(QRgb pixel, QRgb wanted)
{
    return std::abs(qRed(pixel) - qRed(wanted)) < 60 && std::abs(qGreen(pixel) - qGreen(wanted)) < 60
        && std::abs(qBlue(pixel) - qBlue(wanted)) < 60;
}

} // namespace

class TestProfilePhoto : public QObject
{
    Q_OBJECT

private:
    // Set anew by init. The folder name contains spaces, so each source path has to survive the
    // way through a URL.
    QString m_sources;

    QString writeSource(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_sources + "/" + name;
        test::writeFile(path, bytes);
        return path;
    }

    QString writeSource(const QString& name, const QImage& image, const char* format)
    {
        const QString path = m_sources + "/" + name;
        // QImage::save creates no folders, so the source folder must exist first.
        QDir().mkpath(m_sources);
        // Aborts the whole run, since a source that was never written would otherwise look like a
        // failure of the store.
        if (!image.save(path, format))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void init()
    {
        test::resetDataFolder();
        m_sources = test::dataFolder() + "/quellen mit leerzeichen";
    }

    // "EXIF" is no Qt format name; it makes the test write a JPEG carrying the orientation tag.
    // The expected sizes cap the longer side at 1024 and keep the proportions, and smaller
    // pictures are not enlarged.
    void storedUprightAndReduced_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("orientation"); // 0: no tag
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("redOnTop"); // else red on the left

        // The scale is 1024 / 4000 = 0.256, and 3000 * 0.256 = 768.
        QTest::newRow("jpeg 4000x3000") << "JPEG" << QSize(4000, 3000) << 0 << QSize(1024, 768) << false;
        QTest::newRow("png 2048x1536") << "PNG" << QSize(2048, 1536) << 0 << QSize(1024, 768) << false;
        QTest::newRow("1024 square") << "PNG" << QSize(1024, 1024) << 0 << QSize(1024, 1024) << false;
        QTest::newRow("800x600") << "JPEG" << QSize(800, 600) << 0 << QSize(800, 600) << false;
        // Orientation 6 asks for a quarter turn clockwise, which swaps the sides and brings the
        // red left half to the top.
        QTest::newRow("tag: turned right") << "EXIF" << QSize(40, 20) << 6 << QSize(20, 40) << true;
        // Turned, 2000x1000 is 1000x2000; the height is now the longer side, so halving it and
        // more gives 512x1024.
        QTest::newRow("tag: turned, large") << "EXIF" << QSize(2000, 1000) << 6 << QSize(512, 1024) << true;
    }

    void storedUprightAndReduced()
    {
        QFETCH(QString, format);
        QFETCH(QSize, source);
        QFETCH(int, orientation);
        QFETCH(QSize, stored);
        QFETCH(bool, redOnTop);

        const QImage image = halves(source.width(), source.height());
        const QString path = format == "EXIF"
            ? writeSource("bild.jpg", jpegWithOrientation(image, quint16(orientation)))
            : writeSource("bild." + format.toLower(), image, qPrintable(format));

        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        // Created after the profile, so the signal of createProfile is not counted.
        QSignalSpy changed(&store, &TelescopeProfileStore::profilesChanged);
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(path)));
        QCOMPARE(changed.count(), 1);

        const QString storedPath = photoPath(store, id);
        QVERIFY(QFileInfo(storedPath).fileName().contains(QRegularExpression("^photo-[0-9a-f]{8}\\.jpg$")));
        QImageReader reader(storedPath);
        // The PNG rows expect "jpeg" as well: the source is encoded anew, not copied under another
        // name.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage result = reader.read();
        QCOMPARE(result.size(), stored);
        const QRgb red = qRgb(255, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        const int w = result.width();
        const int h = result.height();
        // The samples sit in the middle of each half, away from the border where JPEG blends the
        // colours. A 20x40 result is read at (10, 10) and (10, 30).
        if (redOnTop) {
            QVERIFY(near(result.pixel(w / 2, h / 4), red));
            QVERIFY(near(result.pixel(w / 2, 3 * h / 4), blue));
        } else {
            QVERIFY(near(result.pixel(w / 4, h / 2), red));
            QVERIFY(near(result.pixel(3 * w / 4, h / 2), blue));
        }
    }

    void newPhotoReplacesOldAndResetsFraming()
    {
        const QString path = writeSource("a.png", halves(64, 48), "PNG");
        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(path)));
        const QString first = photoPath(store, id);
        store.setProfileFraming(id, 0.2, 0.3, 0.5, 90);

        // The same source again: even identical bytes must get a new file name. QML caches
        // pictures by URL, so an unchanged name could leave the old one on screen.
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(path)));
        const QString second = photoPath(store, id);
        QVERIFY(second != first);
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        const QVariantMap map = store.profile(id);
        // Back to the defaults: centred, the full picture, not turned.
        QCOMPARE(map.value("cropX").toDouble(), 0.5);
        QCOMPARE(map.value("cropY").toDouble(), 0.5);
        QCOMPARE(map.value("cropSize").toDouble(), 1.0);
        QCOMPARE(map.value("rotation").toInt(), 0);
    }

    void unusableSourceKeepsThePhoto_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not an image") << "text";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder blocked") << "blocked";
    }

    void unusableSourceKeepsThePhoto()
    {
        QFETCH(QString, kind);
        const QString good = writeSource("gut.png", halves(64, 48), "PNG");
        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(good)));
        store.setProfileFraming(id, 0.2, 0.3, 0.5, 180);
        const QVariantMap before = store.profile(id);

        // The name ends in .jpg but the content is text, so only decoding can show that it is no
        // picture.
        QString source = writeSource("notiz.jpg", QByteArray("kein Bild"));
        if (kind == "missing")
            source = m_sources + "/fehlt.jpg";
        if (kind == "blocked") {
            // A second profile whose folder is taken by a plain file.
            const QString other = store.createProfile({{"name", "B"}});
            // With a plain file at that path the profile's folder cannot be created, although the
            // source itself is good.
            test::writeFile(TelescopeProfileStore::profileDirectory(other), "Datei statt Ordner");
            // Must be announced before the call; QtTest fails the test if the expected warning
            // does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Bildordner nicht anlegbar"));
            QVERIFY(!store.setProfilePhoto(other, QUrl::fromLocalFile(good)));
            QVERIFY(store.profile(other).value("photoUrl").toString().isEmpty());
            // This row is about the second profile; the checks below belong to the unreadable
            // sources.
            return;
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Bild nicht lesbar"));
        QSignalSpy changed(&store, &TelescopeProfileStore::profilesChanged);
        QVERIFY(!store.setProfilePhoto(id, QUrl::fromLocalFile(source)));
        QCOMPARE(changed.count(), 0);
        // Comparing the whole map covers the photo, the framing of 0.2, 0.3, 0.5 and 180, and the
        // time of modification at once.
        QCOMPARE(store.profile(id), before);
        QVERIFY(QFile::exists(photoPath(store, id)));
        QVERIFY(!store.setProfilePhoto(QStringLiteral("unbekannt"), QUrl::fromLocalFile(good)));
    }

    // Positions are held to 0..1 and the size to 0.15..1. Rotation is taken modulo 360 and ends on
    // a quarter turn: -450 becomes -90 and then 270, while 45 and 135, halfway between two turns,
    // go to the lower one.
    void framingIsClamped_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("storedX");
        QTest::addColumn<double>("storedY");
        QTest::addColumn<double>("storedSize");
        QTest::addColumn<int>("storedRotation");

        QTest::newRow("all out of range") << -0.2 << 1.4 << 0.05 << -90 << 0.0 << 1.0 << 0.15 << 270;
        QTest::newRow("size above 1") << 0.3 << 0.7 << 2.0 << 0 << 0.3 << 0.7 << 1.0 << 0;
        // JSON has no number for NaN, so it must be replaced before saving; size and position both
        // fall to their lower limit.
        QTest::newRow("size not a number") << 0.5 << 0.5 << qQNaN() << 45 << 0.5 << 0.5 << 0.15 << 0;
        QTest::newRow("position not a number") << qQNaN() << 0.0 << 0.5 << 135 << 0.0 << 0.0 << 0.5 << 90;
        QTest::newRow("rotation 450") << 1.0 << 0.001 << 0.15 << 450 << 1.0 << 0.001 << 0.15 << 90;
        QTest::newRow("rotation -450") << 0.5 << 0.5 << 1.0 << -450 << 0.5 << 0.5 << 1.0 << 270;
    }

    void framingIsClamped()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(int, rotation);
        const QString path = writeSource("a.png", halves(64, 48), "PNG");
        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(path)));
        store.setProfileFraming(id, x, y, size, rotation);

        // A second store loads the profile from the file, so the values compared are those that
        // were saved.
        TelescopeProfileStore reloaded;
        const QVariantMap map = reloaded.profile(id);
        QTEST(map.value("cropX").toDouble(), "storedX");
        QTEST(map.value("cropY").toDouble(), "storedY");
        QTEST(map.value("cropSize").toDouble(), "storedSize");
        QTEST(map.value("rotation").toInt(), "storedRotation");
    }

    void framingAndClearingNeedAPhoto()
    {
        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        // Taken before the two calls below, which must leave it untouched: without a photo they
        // neither signal, nor store a rotation, nor count as a modification.
        const QDateTime modified = store.profiles().at(0).modifiedAt;
        QSignalSpy changed(&store, &TelescopeProfileStore::profilesChanged);
        store.setProfileFraming(id, 0.1, 0.1, 0.5, 90);
        store.clearProfilePhoto(id);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store.profiles().at(0).modifiedAt, modified);
        QCOMPARE(store.profile(id).value("rotation").toInt(), 0);

        const QString path = writeSource("a.png", halves(64, 48), "PNG");
        QVERIFY(store.setProfilePhoto(id, QUrl::fromLocalFile(path)));
        // Has to be read before clearing, because afterwards the profile no longer names the file.
        const QString stored = photoPath(store, id);
        store.setProfileFraming(id, 0.1, 0.1, 0.5, 90);
        store.clearProfilePhoto(id);
        QVERIFY(!QFile::exists(stored));
        const QVariantMap map = store.profile(id);
        QVERIFY(map.value("photoUrl").toString().isEmpty());
        QCOMPARE(map.value("cropSize").toDouble(), 1.0);
        QCOMPARE(map.value("rotation").toInt(), 0);
    }
};

// QImage needs no window system, so a core application is enough here.
QTEST_GUILESS_MAIN(TestProfilePhoto)
#include "tst_profile_photo.moc"
