/*
 * Checks that a V4L2 camera keeps one identity across replugs, that stored settings find the right
 * node, and that Qt's camera inputs are given these identities only where the match is certain.
 * Every test describes its nodes in a fake table and runs them through listCaptureNodes(). The
 * resulting list is compared directly or handed on to findNodeForSettings() or stableCameraIds().
 * The tests share no state, so each can run alone.
 */
#include "camera/camera_identity.h"

#include "fixtures/fake_v4l2_io.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

// Qt Test calls the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for which the slot of the same name then runs, once per row.
class TestCameraIdentity : public QObject
{
    Q_OBJECT

private slots:
    void listsCaptureNodesOnly()
    {
        // The second node shares card and bus with the first but is a metadata node, so two of the
        // three remain. The third has no by-id link, which forces the fallback identity.
        const FakeV4l2Io io({uvcCamera("/dev/video0", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index0"),
                             metadataNode("/dev/video1", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index1"),
                             uvcCamera("/dev/video2", "Scope", "usb-0000:00:14.0-2", "")});
        const QList<V4l2NodeInfo> nodes = listCaptureNodes(io);
        // A failed QCOMPARE leaves the slot, so nodes[1] below is read only when there are two
        // entries.
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes[0].path, "/dev/video0");
        QCOMPARE(nodes[1].path, "/dev/video2");
        QCOMPARE(nodes[0].identity, "usb-Cam_A-video-index0");
        // The fallback joins bus and card with a space: "usb-0000:00:14.0-2" and "Scope".
        QCOMPARE(nodes[1].identity, "usb-0000:00:14.0-2 Scope");
    }

    void nodeIdentities_data()
    {
        // Column names and types must match the QFETCH calls in nodeIdentities(); a mismatch shows
        // only at run time.
        QTest::addColumn<QList<FakeNode>>("table");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("single camera keeps its by-id name")
            << QList<FakeNode>{uvcCamera("/dev/video0", "Cam", "usb-1", "usb-Cam-video-index0")}
            << QStringList{"usb-Cam-video-index0"};
        QTest::newRow("twins with serial numbers keep theirs")
            << QList<FakeNode>{uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin_A1-video-index0"),
                               uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin_B2-video-index0")}
            << QStringList{"usb-Twin_A1-video-index0", "usb-Twin_B2-video-index0"};
        // Both capture nodes carry usb-Twin-video-index0, so the link cannot tell them apart and
        // both fall back to bus and card. The first does not keep the link either.
        QTest::newRow("twins sharing one link: by port")
            << QList<FakeNode>{uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin-video-index0"),
                               metadataNode("/dev/video1", "Twin", "usb-1", "usb-Twin-video-index1"),
                               uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin-video-index0"),
                               metadataNode("/dev/video3", "Twin", "usb-2", "usb-Twin-video-index1")}
            << QStringList{"usb-1 Twin", "usb-2 Twin"};
        QTest::newRow("no by-id link: bus and card")
            << QList<FakeNode>{uvcCamera("/dev/video0", "Platform", "platform:cam", "")}
            << QStringList{"platform:cam Platform"};
    }

    void nodeIdentities()
    {
        QFETCH(QList<FakeNode>, table);
        QFETCH(QStringList, expected);
        QStringList identities;
        for (const V4l2NodeInfo& node : listCaptureNodes(FakeV4l2Io(table)))
            identities.append(node.identity);
        // Compares order and count too: the four nodes of the shared-link row must give exactly
        // two identities.
        QCOMPARE(identities, expected);
    }

    // After a replug the link of twins sharing it may point at the other one; the identity of
    // each stays with its port.
    void twinIdentityStaysWithItsPortAfterReplug()
    {
        const QList<V4l2NodeInfo> before =
            listCaptureNodes(FakeV4l2Io({uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin-video-index0"),
                                         uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin-video-index0")}));
        // The ports have swapped node numbers: usb-1 was /dev/video0 and is now /dev/video2, so
        // before[0] must equal after[1].
        const QList<V4l2NodeInfo> after =
            listCaptureNodes(FakeV4l2Io({uvcCamera("/dev/video0", "Twin", "usb-2", "usb-Twin-video-index0"),
                                         uvcCamera("/dev/video2", "Twin", "usb-1", "usb-Twin-video-index0")}));
        QCOMPARE(before[0].identity, after[1].identity);
        QCOMPARE(before[1].identity, after[0].identity);
        // Without this, one identity given to both twins would also pass the two comparisons
        // above.
        QVERIFY(before[0].identity != before[1].identity);
    }

    void findNode_data()
    {
        QTest::addColumn<QString>("cameraId");
        QTest::addColumn<QString>("cameraName");
        QTest::addColumn<int>("cameraIndex");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<bool>("ambiguous");

        // The id goes before the name: "Twin" alone would fit two nodes, yet the result is not
        // ambiguous.
        QTest::newRow("by identity") << "usb-2 Twin"
                                     << "Twin" << 0 << "/dev/video2" << false;
        // No node has the identity "7", so the name decides, and "scope" finds the card "Scope"
        // despite the different case.
        QTest::newRow("by name when the id is unknown") << "7"
                                                        << "scope" << 0 << "/dev/video4" << false;
        QTest::newRow("same-named cameras: nothing") << "1"
                                                     << "Twin" << 0 << "" << true;
        // A camera of another capture stack has no node; its index must not pick one.
        QTest::newRow("other stack, id and name stored") << "pipewire:42"
                                                         << "PipeWire Cam" << 0 << "" << false;
        // Index 1 would be valid here (/dev/video2), so the empty result shows that a stored name
        // alone rules out the index.
        QTest::newRow("other stack, only a name") << ""
                                                  << "PipeWire Cam" << 1 << "" << false;
        QTest::newRow("other stack, only an id") << "pipewire:42"
                                                 << "" << 1 << "" << false;
        // The index counts places in the list, not device numbers: 2 is the third node,
        // /dev/video4.
        QTest::newRow("nothing stored: the index") << ""
                                                   << "" << 2 << "/dev/video4" << false;
        QTest::newRow("nothing stored, index out of range") << ""
                                                            << "" << 3 << "" << false;
    }

    void findNode()
    {
        QFETCH(QString, cameraId);
        QFETCH(QString, cameraName);
        QFETCH(int, cameraIndex);
        QFETCH(QString, expectedPath);
        QFETCH(bool, ambiguous);
        const QList<V4l2NodeInfo> nodes =
            listCaptureNodes(FakeV4l2Io({uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin-video-index0"),
                                         uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin-video-index0"),
                                         uvcCamera("/dev/video4", "Scope", "usb-3", "usb-Scope-video-index0")}));
        CameraSettings settings;
        settings.cameraId = cameraId;
        settings.cameraName = cameraName;
        settings.cameraIndex = cameraIndex;
        const NodeMatch match = findNodeForSettings(nodes, settings);
        // A negative index means no match and must not reach nodes[]. The null QString used
        // instead compares equal to the rows' "".
        QCOMPARE(match.index >= 0 ? nodes[match.index].path : QString(), expectedPath);
        QCOMPARE(match.ambiguous, ambiguous);
    }

    void identities_data()
    {
        QTest::addColumn<QList<QtCameraInput>>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("logged");

        // Results follow the order of the inputs, not of the nodes: Scope comes first although its
        // node is listed after HD Cam's.
        QTest::newRow("by description") << QList<QtCameraInput>{{"0", "Scope"}, {"1", "HD Cam"}}
                                        << QStringList{"usb-0000:00:14.0-2 Scope", "usb-Cam_A-video-index0"} << false;
        // Qt's order says nothing about the nodes' order: no guess.
        QTest::newRow("same description: Qt's ids")
            << QList<QtCameraInput>{{"0", "Twin"}, {"1", "Twin"}} << QStringList{"0", "1"} << true;
        QTest::newRow("no node: Qt's id") << QList<QtCameraInput>{{"3", "Virtual"}} << QStringList{"3"} << false;
        // Only one capture node is called HD Cam, as /dev/video1 carries metadata. Neither input
        // gets its identity, and a warning is due.
        QTest::newRow("more inputs than nodes of that name")
            << QList<QtCameraInput>{{"0", "HD Cam"}, {"1", "HD Cam"}} << QStringList{"0", "1"} << true;
        QTest::newRow("one input, two nodes of that name")
            << QList<QtCameraInput>{{"0", "Twin"}} << QStringList{"0"} << true;
    }

    void identities()
    {
        QFETCH(QList<QtCameraInput>, inputs);
        QFETCH(QStringList, expected);
        QFETCH(bool, logged);
        // The twins have separate links here, hence distinct identities, but a description of
        // "Twin" still cannot say which one is meant.
        const FakeV4l2Io io({uvcCamera("/dev/video0", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index0"),
                             metadataNode("/dev/video1", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index1"),
                             uvcCamera("/dev/video2", "Scope", "usb-0000:00:14.0-2", ""),
                             uvcCamera("/dev/video4", "Twin", "usb-0000:00:14.0-3", "usb-Twin_1-video-index0"),
                             uvcCamera("/dev/video6", "Twin", "usb-0000:00:14.0-4", "usb-Twin_2-video-index0")});
        // Must be set before the call under test. It covers one message and fails the row if that
        // message never comes.
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[V4L2\\] Mehrere Kameras heißen"));
        // Fails the row on a warning not announced above: any at all where `logged` is false, a
        // second one where it is true.
        QTest::failOnWarning(QRegularExpression("Mehrere Kameras"));
        QCOMPARE(stableCameraIds(inputs, listCaptureNodes(io)), expected);
    }

    void sameIdentityAfterReplug()
    {
        // The same camera on another node number keeps its identity.
        const QList<QtCameraInput> inputs{{"0", "HD Cam"}};
        const FakeV4l2Io before({uvcCamera("/dev/video0", "HD Cam", "usb-1", "usb-Cam_A-video-index0")});
        // The port changes as well, from usb-1 to usb-2; the identity holds because a link that
        // only one camera has goes before the port.
        const FakeV4l2Io after({uvcCamera("/dev/video2", "HD Cam", "usb-2", "usb-Cam_A-video-index0")});
        QCOMPARE(stableCameraIds(inputs, listCaptureNodes(before)), stableCameraIds(inputs, listCaptureNodes(after)));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCameraIdentity)
#include "tst_camera_identity.moc"
