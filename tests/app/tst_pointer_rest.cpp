/*
 * Checks PointerRest at two levels: the verdict on one event, and the object that follows an
 * item's window. The verdict test is a table of event type, offset from kRest and expected answer,
 * and its events are only passed to leavesRest(), not delivered. The window test sends similar
 * events straight to windows that are not shown, so the machine's real pointer plays no part. Its
 * steps depend on their order, as each starts from the resting state the previous one left.
 */
#include "app/pointer_rest.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace klarvis;

namespace {

const QPointF kRest(200, 150);

std::unique_ptr<QEvent> mouseMove(QPointF at)
{
    return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

// One notch of 120 units along y, without a pixel delta or a scroll phase, as a plain mouse wheel
// reports it.
std::unique_ptr<QEvent> wheel(QPointF at)
{
    return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                         Qt::NoScrollPhase, false);
}

} // namespace

// Which input of the window takes a resting pointer away from where a page scrolled under it,
// and the filter that watches the window of the item it is handed.
class TestPointerRest : public QObject
{
    Q_OBJECT

private slots:
    void leavesRest_data()
    {
        // The offsets follow the platform's drag distance instead of a fixed number. With a
        // distance of 10, an offset of 9 still rests and one of 10 leaves.
        const qreal drag = QGuiApplication::styleHints()->startDragDistance();
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("leaves");

        QTest::newRow("the next notch where the pointer rests") << int(QEvent::Wheel) << QPointF() << false;
        QTest::newRow("a notch after a nudge") << int(QEvent::Wheel) << QPointF(drag - 1, 0) << false;
        QTest::newRow("a notch somewhere else") << int(QEvent::Wheel) << QPointF(0, drag) << true;
        QTest::newRow("a nudge of the mouse") << int(QEvent::MouseMove) << QPointF(-(drag - 1), 0) << false;
        QTest::newRow("a move of the mouse") << int(QEvent::MouseMove) << QPointF(drag, drag) << true;
        QTest::newRow("a press where the pointer rests") << int(QEvent::MouseButtonPress) << QPointF() << true;
        QTest::newRow("the pointer leaving the window") << int(QEvent::Leave) << QPointF() << true;
        QTest::newRow("a key") << int(QEvent::KeyPress) << QPointF() << false;
    }

    void leavesRest()
    {
        QFETCH(int, type);
        QFETCH(QPointF, offset);
        QFETCH(bool, leaves);
        const QPointF at = kRest + offset;
        std::unique_ptr<QEvent> event;
        switch (type) {
        case QEvent::Wheel:
            event = wheel(at);
            break;
        case QEvent::MouseMove:
            event = mouseMove(at);
            break;
        case QEvent::MouseButtonPress:
            event = std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::KeyPress:
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
            break;
        // Reached by the Leave row alone: a bare QEvent without a position, so the verdict has to
        // come from the type.
        default:
            event = std::make_unique<QEvent>(QEvent::Type(type));
        }
        QCOMPARE(PointerRest::leavesRest(event.get(), kRest), leaves);
    }

    // The window's own input ends the rest, once, before the items see it; a rest on an item
    // that goes to another window ends and watches that window.
    void watchesTheItemsWindow()
    {
        QQuickWindow window;
        window.resize(400, 300);
        // Declared after the window, so it is destroyed first and the content item does not delete
        // a child that lives on the stack.
        QQuickItem item(window.contentItem());
        PointerRest rest;
        rest.setItem(&item);
        QSignalSpy moved(&rest, &PointerRest::moved);

        rest.rest(kRest);
        QVERIFY(rest.resting());
        // The temporary event lives until the end of the statement, long enough for sendEvent(),
        // which delivers synchronously and takes no ownership.
        QCoreApplication::sendEvent(&window, wheel(kRest).get());
        QVERIFY(rest.resting());
        QCoreApplication::sendEvent(&window, mouseMove(kRest + QPointF(0, 40)).get());
        QVERIFY(!rest.resting());
        QCOMPARE(moved.count(), 1);
        // Farther away still, but the rest is already over, so the count stays at 1.
        QCoreApplication::sendEvent(&window, mouseMove(kRest + QPointF(0, 80)).get());
        QCOMPARE(moved.count(), 1);

        rest.rest(kRest);
        QQuickWindow other;
        // No event is processed before the next check, so the change of window itself has to end
        // the rest.
        item.setParentItem(other.contentItem());
        QVERIFY(!rest.resting());
        rest.rest(kRest);
        // The same move is sent to both windows: the old one must no longer count, the new one
        // must.
        QCoreApplication::sendEvent(&window, mouseMove(kRest + QPointF(0, 40)).get());
        QVERIFY(rest.resting());
        QCoreApplication::sendEvent(&other, mouseMove(kRest + QPointF(0, 40)).get());
        QVERIFY(!rest.resting());
    }
};

QTEST_MAIN(TestPointerRest)

#include "tst_pointer_rest.moc"
