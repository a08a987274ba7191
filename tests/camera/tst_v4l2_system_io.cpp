/*
 * Exercises the V4L2 layer that works on device files, using a temporary folder that initTestCase
 * fills once with ordinary files and links. The tests leave that folder unchanged, so they do not
 * depend on each other's order. No video device is needed, since ordinary files are enough to
 * check listing, link resolving and error codes.
 */
#include "camera/v4l2_nodes.h"
#include "camera/v4l2_system_io.h"

#include "fixtures/test_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace klarvis;

// The real device-file layer on a folder laid out like /dev: node files, by-id links, a link
// whose camera is gone.
class TestV4l2SystemIo : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The links resolve to canonical paths, so the root must be canonical too, or the
        // comparisons would fail where the temporary folder is itself reached through a link.
        m_root = QDir(m_dir.path()).canonicalPath();
        for (const char* name : {"video0", "video1", "video2", "video10", "videoX", "video", "vhci", "media0"})
            test::writeFile(m_root + QLatin1Char('/') + QLatin1String(name), "");
        // A folder with a matching name, which must not be listed as a node.
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("video3")));
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("v4l/by-id")));
        const QString byId = m_root + QStringLiteral("/v4l/by-id/");
        QVERIFY(QFile::link(QStringLiteral("../../video10"), byId + QStringLiteral("usb-Cam-video-index0")));
        QVERIFY(QFile::link(QStringLiteral("../../video2"), byId + QStringLiteral("usb-Cam-video-index1")));
        QVERIFY(QFile::link(m_root + QStringLiteral("/video1"), byId + QStringLiteral("usb-Scope-video-index0")));
        QVERIFY(QFile::link(QStringLiteral("../../video99"), byId + QStringLiteral("usb-Gone-video-index0")));
    }

    void nodesInNumericOrder()
    {
        const V4l2SystemIo io(m_root);
        // Sorted by number; sorting as text would put video10 before video2.
        QCOMPARE(io.videoNodes(),
                 (QStringList{m_root + "/video0", m_root + "/video1", m_root + "/video2", m_root + "/video10"}));
    }

    void byIdLinksWithoutTheDanglingOne()
    {
        const V4l2SystemIo io(m_root);
        const QMap<QString, QString> expected{{m_root + "/video10", "usb-Cam-video-index0"},
                                              {m_root + "/video2", "usb-Cam-video-index1"},
                                              {m_root + "/video1", "usb-Scope-video-index0"}};
        QCOMPARE(io.byIdLinks(), expected);
    }

    void folderGivenThroughALink()
    {
        QTemporaryDir other;
        const QString link = other.path() + QStringLiteral("/dev");
        QVERIFY(QFile::link(m_root, link));
        const V4l2SystemIo io(link);
        // The keys are resolved paths, whichever way the folder was given.
        QCOMPARE(io.byIdLinks().value(m_root + "/video10"), "usb-Cam-video-index0");
        QCOMPARE(io.videoNodes().first(), m_root + "/video0");
    }

    void openAndIoctlErrors()
    {
        const V4l2SystemIo io(m_root);
        // open returns a negative errno on failure, querycap and setControl a positive one. ENOTTY
        // is what an ordinary file answers to these ioctls.
        QCOMPARE(io.open(m_root + "/video99"), -ENOENT);
        const int fd = io.open(m_root + "/video0");
        QVERIFY(fd >= 0);
        v4l2_capability cap{};
        QCOMPARE(io.querycap(fd, cap), ENOTTY);
        v4l2_control control{};
        control.id = V4L2_CID_BRIGHTNESS;
        QCOMPARE(io.setControl(fd, control), ENOTTY);
        io.close(fd);
        // Files that are no video devices are no capture nodes.
        QCOMPARE(listCaptureNodes(io), QList<V4l2NodeInfo>());
    }

    void missingFolder()
    {
        const V4l2SystemIo io(m_root + QStringLiteral("/nothing"));
        // A folder that does not exist gives empty results, not an error.
        QCOMPARE(io.videoNodes(), QStringList());
        QCOMPARE(io.byIdLinks(), (QMap<QString, QString>()));
    }
};

QTEST_GUILESS_MAIN(TestV4l2SystemIo)
#include "tst_v4l2_system_io.moc"
