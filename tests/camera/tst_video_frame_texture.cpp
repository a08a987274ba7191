// The live picture's texture where the scene graph draws through a graphics API (here OpenGL on
// Mesa's software renderer, in an X server of the test's own): one texture carries every frame
// of one size, written over in place, and a frame of another size gets a texture of its size.

#include "camera/video_frame_item.h"

#include "fixtures/test_timeouts.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace klarvis;

namespace {

// The item as the window uses it, noting the texture each drawn frame ends up on.
class WatchedFrameItem : public VideoFrameItem
{
public:
    using VideoFrameItem::VideoFrameItem;

    QList<const QSGTexture*> textures;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override
    {
        QSGNode* node = VideoFrameItem::updatePaintNode(oldNode, data);
        const auto* textureNode = dynamic_cast<QSGSimpleTextureNode*>(node);
        textures.append(textureNode ? textureNode->texture() : nullptr);
        return node;
    }
};

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestVideoFrameTexture : public QObject
{
    Q_OBJECT

private slots:
    void framesOfOneSizeShareTheTexture()
    {
        QQuickWindow window;
        window.resize(320, 240);
        WatchedFrameItem item(window.contentItem());
        item.setSize(QSizeF(320, 240));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

        // Shows the picture and gives the texture it was drawn from.
        const auto show = [&](const QImage& picture) -> const QSGTexture* {
            const qsizetype drawn = item.textures.size();
            item.setFrame(picture);
            const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
            // The picture is on the screen, not only in the node.
            const bool onScreen = QTest::qWaitFor(
                [&] {
                    return item.textures.size() > drawn
                        && window.grabWindow().convertToFormat(QImage::Format_RGB32).pixel(160, 120) == centre;
                },
                test::scaledMs(10000));
            return onScreen ? item.textures.constLast() : nullptr;
        };
        const QSGTexture* first = show(solid(QSize(320, 240), qRgb(255, 0, 0)));
        QVERIFY(first);
        QVERIFY(first->rhiTexture());
        const QList<QRgb> colours{qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
        // Pointers only: the texture a failing item made per frame is gone by now.
        for (const QRgb colour : colours)
            QVERIFY2(show(solid(QSize(320, 240), colour)) == first, "a frame of the same size got a new texture");

        const QSGTexture* larger = show(solid(QSize(640, 480), qRgb(0, 128, 255)));
        QVERIFY(larger);
        QCOMPARE(larger->textureSize(), QSize(640, 480));
        QVERIFY2(show(solid(QSize(640, 480), qRgb(255, 128, 0))) == larger, "a frame of the same size got a new texture");
    }
};

namespace {

// An X server of the test's own, started before the application, whose platform looks for a
// display to draw with OpenGL once, at its start. It takes the first free display and names it
// once it accepts connections; it ends with the test, asked to (SIGTERM), so it takes its socket
// along. Gives the display's name, empty when the server did not come up.
QByteArray startXServer(pid_t& server)
{
    int names[2];
    if (::pipe(names) != 0)
        return {};
    server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(names[0]);
        const std::string fd = std::to_string(names[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(names[1]);
    QByteArray display;
    const QDeadlineTimer limit(test::scaledMs(60000));
    while (server > 0 && !display.endsWith('\n') && !limit.hasExpired()) {
        pollfd wait{names[0], POLLIN, 0};
        if (::poll(&wait, 1, int(std::min<qint64>(limit.remainingTime(), 1000))) < 0 && errno != EINTR)
            break;
        char buffer[32];
        const ssize_t n = (wait.revents & (POLLIN | POLLHUP)) ? ::read(names[0], buffer, sizeof buffer) : -1;
        if (n == 0)
            break;
        if (n > 0)
            display.append(buffer, n);
    }
    ::close(names[0]);
    return display.endsWith('\n') ? ':' + display.trimmed() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    pid_t server = -1;
    const QByteArray display = startXServer(server);
    const auto endServer = qScopeGuard([server] {
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    });
    if (display.isEmpty()) {
        std::fprintf(stderr, "Xvfb startet nicht (scripts/install-deps.sh)\n");
        return 1;
    }
    // A real window on this display, drawn through OpenGL, whichever platform and backend the
    // test runner sets for the others.
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    TestVideoFrameTexture test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_video_frame_texture.moc"
