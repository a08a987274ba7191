// Does, in a window of its own, what leaves one of Qt's own allocations behind at the end of a
// process, with no frame of ours in its stack, and ends with 0: "press" presses into a text field
// and ends while the button is held. The leak check's test runs it (tests/scripts/tst_leak_check.cpp).

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

const char* const kScene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: window
    width: 200; height: 120
    visible: true
    TextField { objectName: "field"; y: 60; width: 160; text: "Text" }
}
)";

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "press") != 0)
        return 2;
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qCritical() << component.errors();
        return 3;
    }
    if (!QTest::qWaitForWindowExposed(window))
        return 4;
    auto* field = window->findChild<QQuickItem*>(QStringLiteral("field"));
    if (!field)
        return 5;
    const QPoint inside = field->mapToScene(QPointF(20, field->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    return 0;
}
