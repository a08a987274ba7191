/*
 * Paints an SvgItem straight into an in-memory image, without a window, and probes single pixels
 * on a black canvas. One case covers placement and the change signal, the other a file that is not
 * SVG.
 */
#include "camera/svg_item.h"

#include "fixtures/test_app.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;

class TestSvgItem : public QObject
{
    Q_OBJECT

private slots:
    void paintsCentredWithAspect()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("square.svg");
        test::writeFile(path,
                        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                        "<rect width='10' height='10' fill='#ff0000'/></svg>");
        SvgItem item;
        QSignalSpy changed(&item, &SvgItem::sourceChanged);
        item.setSize(QSizeF(200, 100));
        item.setSource(path);
        // Setting the same path again must not signal a second time.
        item.setSource(path);
        QCOMPARE(changed.size(), 1);

        QImage canvas(200, 100, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        item.paint(&painter);
        painter.end();
        // The 10 x 10 square grows to 100 x 100 in the 200 x 100 item and covers x from 50 to 150.
        // The probes sit two pixels from the edges, clear of edge smoothing.
        QCOMPARE(QColor(canvas.pixel(100, 50)), QColor(Qt::red));
        QCOMPARE(QColor(canvas.pixel(52, 50)), QColor(Qt::red));
        QCOMPARE(QColor(canvas.pixel(48, 50)), QColor(Qt::black));
        QCOMPARE(QColor(canvas.pixel(152, 50)), QColor(Qt::black));
    }

    void brokenSourceDrawsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.svg");
        test::writeFile(path, "not svg");
        SvgItem item;
        item.setSize(QSizeF(20, 20));
        // Must precede setSource; the test also fails if no warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        item.setSource(path);
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        item.paint(&painter);
        painter.end();
        QCOMPARE(QColor(canvas.pixel(10, 10)), QColor(Qt::black));
    }
};

QTEST_MAIN(TestSvgItem)
#include "tst_svg_item.moc"
