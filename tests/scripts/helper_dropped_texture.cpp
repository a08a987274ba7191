// Makes one texture of a 256 x 256 picture the way the live view makes one for each camera frame
// (in an item's updatePaintNode, through QQuickWindow::createTextureFromImage), then deletes it
// ("delete") or loses it ("drop"), and ends with 0 after the first frame. The leak check's test
// runs it (tests/scripts/tst_leak_check.cpp).

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>

#include <cstring>

namespace {

bool g_drop = false;

// Out of line under its own name: a leak report names it where the texture was made.
[[gnu::noinline]] void makeFrameTexture(QQuickWindow* window)
{
    QImage frame(256, 256, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    QSGTexture* texture = window->createTextureFromImage(frame);
    if (!g_drop)
        delete texture;
}

class TextureItem : public QQuickItem
{
public:
    TextureItem()
    {
        setFlag(ItemHasContents, true);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        makeFrameTexture(window());
        return node;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "drop") != 0 && std::strcmp(argv[1], "delete") != 0))
        return 2;
    g_drop = std::strcmp(argv[1], "drop") == 0;
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(64, 64);
    TextureItem item;
    item.setSize(QSizeF(64, 64));
    item.setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
