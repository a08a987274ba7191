// Clicks into a text field in a window of its own and ends with 0: "click" leaves nothing behind;
// "press handler leak" loses, in the field's onPressed, an object that our code made, as a handler
// of ours could. The leak check's test runs it (tests/scripts/tst_leak_check.cpp).

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

const char* const kScene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: window
    width: 200; height: 120
    visible: true
    TextField {
        objectName: "field"
        y: 60; width: 160; text: "Text"
        onPressed: if (leaker) leaker.leak()
    }
}
)";

// Out of line under its own name: a leak report names it where the object was made.
[[gnu::noinline]] void leakFromPressHandler()
{
    new QObject;
}

class Leaker : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void leak()
    {
        leakFromPressHandler();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("click") && mode != QLatin1String("press handler leak"))
        return 2;
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    Leaker leaker;
    engine.rootContext()->setContextProperty(QStringLiteral("leaker"),
                                             mode == QLatin1String("press handler leak") ? &leaker : nullptr);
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
    // Released: the copy of the press that the field keeps while the button is down goes, so a
    // report can only be of what the handler made.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inside);
    return 0;
}

#include "helper_qt_leaks.moc"
