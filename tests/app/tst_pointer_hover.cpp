#include "app/pointer_hover.h"

#include <QCursor>
#include <QHoverEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace klarvis;

namespace {

const QPoint kPointer(100, 100);

// Shows `window` and brings the pointer to rest at kPointer, moved there as a hand moves it.
bool showWithRestingPointer(QQuickWindow& window)
{
    window.resize(400, 300);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QTest::mouseMove(&window, kPointer - QPoint(5, 0));
    QTest::mouseMove(&window, kPointer);
    return true;
}

// An item that takes hover, as a MouseArea with hoverEnabled does, or a plain item that takes none
// of its own (its hover a HoverHandler's), and counts what Qt brings it.
class HoverItem : public QQuickItem
{
public:
    HoverItem(QQuickItem* parent, bool takesHover)
        : QQuickItem(parent)
    {
        setAcceptHoverEvents(takesHover);
        setSize(QSizeF(40, 40));
    }

    int enters = 0;

protected:
    void hoverEnterEvent(QHoverEvent* event) override
    {
        ++enters;
        QQuickItem::hoverEnterEvent(event);
    }
};

} // namespace

// Which hover the pointer's own move brings, and an item that comes under, or goes from under, a
// pointer standing still in a real window.
class TestPointerHover : public QObject
{
    Q_OBJECT

private slots:
    void movedHere_data()
    {
        QTest::addColumn<QPointF>("oldPos");
        QTest::addColumn<quint64>("timestamp");
        QTest::addColumn<bool>("moved");

        QTest::newRow("the frame's hover where the pointer stands") << QPointF(10, 10) << quint64(0) << false;
        QTest::newRow("a hover with a time where the pointer stood") << QPointF(10, 10) << quint64(500) << false;
        QTest::newRow("a hover without a time from elsewhere") << QPointF(4, 10) << quint64(0) << false;
        QTest::newRow("the pointer moved here") << QPointF(4, 10) << quint64(500) << true;
    }

    void movedHere()
    {
        QFETCH(QPointF, oldPos);
        QFETCH(quint64, timestamp);
        QFETCH(bool, moved);
        QHoverEvent event(QEvent::HoverMove, QPointF(10, 10), QPointF(10, 10), oldPos);
        event.setTimestamp(timestamp);
        QCOMPARE(PointerHover::movedHere(&event), moved);
    }

    void cameUnderAStillPointer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("takesHover");
        QTest::newRow("built there") << "built" << true;
        QTest::newRow("moved there") << "moved" << true;
        QTest::newRow("shown there") << "shown" << true;
        QTest::newRow("its container moved there") << "container" << true;
        QTest::newRow("a plain item built there") << "built" << false;
        QTest::newRow("a plain item moved there") << "moved" << false;
    }

    // Qt hovers the item once a frame shows it under the resting pointer; that is no hover here
    // until the pointer moves on it. Then it lasts until the item, or what it lies in, moves off
    // the pointer, or the pointer leaves it.
    void cameUnderAStillPointer()
    {
        QFETCH(QString, how);
        QFETCH(bool, takesHover);
        QQuickWindow window;
        QVERIFY(showWithRestingPointer(window));

        QQuickItem container(window.contentItem());
        container.setSize(QSizeF(400, 300));
        if (how == "container")
            container.setX(300);
        HoverItem* item = nullptr;
        PointerHover hover;
        QSignalSpy changed(&hover, &PointerHover::hoveredChanged);
        const auto build = [&] {
            item = new HoverItem(&container, takesHover);
            item->setPosition(QPointF(80, 80));
            hover.setItem(item);
        };
        if (how == "built") {
            QTest::qWait(50);
            build();
        } else {
            build();
            if (how == "moved")
                item->setX(250);
            else if (how == "shown")
                item->setVisible(false);
            QTest::qWait(50);
            if (how == "moved")
                item->setX(80);
            else if (how == "shown")
                item->setVisible(true);
            else
                container.setX(0);
        }
        QTRY_VERIFY(item->enters > 0);
        QTest::qWait(50);
        QVERIFY(!hover.hovered());
        QCOMPARE(changed.count(), 0);

        QTest::mouseMove(&window, kPointer + QPoint(1, 1));
        QTRY_VERIFY(hover.hovered());

        item->setX(200);
        QVERIFY(!hover.hovered());
        item->setX(80);
        QTest::qWait(50);
        QVERIFY(!hover.hovered());
        QTest::mouseMove(&window, kPointer);
        QTRY_VERIFY(hover.hovered());
        container.setY(100);
        QVERIFY(!hover.hovered());
        container.setY(0);
        QTest::mouseMove(&window, kPointer + QPoint(1, 0));
        QTRY_VERIFY(hover.hovered());
        item->setVisible(false);
        QVERIFY(!hover.hovered());
        item->setVisible(true);
        QTest::mouseMove(&window, kPointer);
        QTRY_VERIFY(hover.hovered());
        QTest::mouseMove(&window, QPoint(300, 250));
        QTRY_VERIFY(!hover.hovered());
    }

    // A window moved under a resting pointer: the item that was hovered lies elsewhere now.
    void windowMovedUnderAStillPointer()
    {
        QQuickWindow window;
        window.setGeometry(100, 100, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HoverItem* item = new HoverItem(window.contentItem(), true);
        item->setPosition(QPointF(80, 80));
        PointerHover hover;
        hover.setItem(item);
        QTest::mouseMove(&window, kPointer - QPoint(5, 0));
        QTest::mouseMove(&window, kPointer);
        QTRY_VERIFY(hover.hovered());
        QCursor::setPos(window.mapToGlobal(kPointer));
        window.setX(window.x() + 10);
        QTRY_VERIFY(hover.hovered());
        window.setX(window.x() + 200);
        QTRY_VERIFY(!hover.hovered());
    }

    // A MouseArea shown under the resting pointer before its layout moves it away takes itself
    // for hovered, and stays so while the pointer moves elsewhere: the first chip of the preset
    // strip did. Here it is not hovered until the pointer comes onto it.
    void mouseAreaShownBeforeItsPlace()
    {
        QQuickWindow window;
        QVERIFY(showWithRestingPointer(window));

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Item {\n"
                          "    property alias area: area\n"
                          "    Item { objectName: 'box'; x: 80; y: 80; visible: false\n"
                          "        MouseArea { id: area; width: 40; height: 40; hoverEnabled: true } }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* scene = qobject_cast<QQuickItem*>(root.get());
        scene->setParentItem(window.contentItem());
        auto* area = root->property("area").value<QQuickItem*>();
        auto* box = root->findChild<QQuickItem*>("box");
        PointerHover hover;
        hover.setItem(area);
        QTest::qWait(50);

        box->setVisible(true);
        box->setPosition(QPointF(200, 150));
        QTest::qWait(50);
        QTest::mouseMove(&window, QPoint(30, 250));
        QTest::mouseMove(&window, QPoint(20, 260));
        QVERIFY(area->property("containsMouse").toBool());
        QVERIFY(!hover.hovered());

        QTest::mouseMove(&window, QPoint(220, 170));
        QTRY_VERIFY(hover.hovered());
        QTest::mouseMove(&window, QPoint(20, 260));
        QTRY_VERIFY(!hover.hovered());
    }
};

QTEST_MAIN(TestPointerHover)

#include "tst_pointer_hover.moc"
