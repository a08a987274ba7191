// Where the real program opens its window on small screens and after a saved place that fits
// no screen.

#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/appsettings.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

class TestAppProcessWindow : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    void init()
    {
        AppLauncher::startAfresh();
    }

    // The first start on a laptop screen opens the window on it, title bar and edges included;
    // a saved place off the screen (left by an earlier start) is brought back onto it.
    void startOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("1366 x 768, first start") << QSize(1366, 768) << QByteArray();
        QTest::newRow("1280 x 800, first start") << QSize(1280, 800) << QByteArray();
        // Screens no larger than the window's usual minimum: the window fits in the room they leave.
        QTest::newRow("1024 x 600, first start") << QSize(1024, 600) << QByteArray();
        QTest::newRow("800 x 600, first start") << QSize(800, 600) << QByteArray();
        QTest::newRow("1366 x 768, saved off the screen")
            << QSize(1366, 768)
            << QByteArray(R"({"settingsVersion": 1, "windowWidth": 1600, "windowHeight": 950, "windowX": -100,
                             "windowY": -25, "windowMaximized": false})");
    }

    void startOnASmallScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QByteArray, settings);
        if (!settings.isEmpty())
            test::writeFile(AppSettings::storagePath(), settings);
        auto process = m_app.startWithRoot(QStringLiteral("small.qml"), R"(
import QtQuick
import KlarVis

Main {
    id: main
    // Once shown, as placed before showing; the event after the change, not a time.
    Timer {
        running: main.visible
        interval: 0
        onTriggered: {
            console.warn("geometry " + main.x + " " + main.y + " " + main.width + " " + main.height
                         + " minimum " + main.minimumWidth + " " + main.minimumHeight)
            main.close()
        }
    }
}
)",
                                           screen);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "geometry", test::scaledMs(60000)), seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("geometry (-?\\d+) (-?\\d+) (\\d+) (\\d+) minimum (\\d+) (\\d+)"))
                .match(QString::fromUtf8(seen));
        QVERIFY2(shown.hasMatch(), seen.constData());
        // A window manager holds the window to its minimum size, which this platform does not.
        const QRect window(shown.captured(1).toInt(), shown.captured(2).toInt(),
                           std::max(shown.captured(3).toInt(), shown.captured(5).toInt()),
                           std::max(shown.captured(4).toInt(), shown.captured(6).toInt()));
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(window), seen.constData());
        // What the closing stores opens the same way next time.
        const QJsonObject saved = readJson(AppSettings::storagePath());
        const QRect stored(saved.value("windowX").toInt(), saved.value("windowY").toInt(),
                           saved.value("windowWidth").toInt(), saved.value("windowHeight").toInt());
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(stored), QJsonDocument(saved).toJson().constData());
    }

    // A window size from the settings file larger than every screen opens within the screen,
    // and what is saved back at closing is that bounded size.
    void hugeSavedWindowOpensOnTheScreen()
    {
        QJsonObject settings{{"settingsVersion", 1}, {"windowWidth", 1600}, {"windowHeight", 99999999},
                             {"windowX", 50},        {"windowY", 99999999}, {"windowMaximized", false}};
        test::writeFile(AppSettings::storagePath(), QJsonDocument(settings).toJson());
        auto process = m_app.startWithRoot(QStringLiteral("window.qml"), R"(
import QtQuick
import QtQuick.Window
import KlarVis

Main {
    id: main
    Timer {
        running: main.visible
        interval: 0
        onTriggered: {
            console.warn("geometry " + main.x + " " + main.y + " " + main.width + " " + main.height
                         + " screen " + main.screen.width + " " + main.screen.height)
            main.close()
        }
    }
}
)");
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "geometry", test::scaledMs(60000)), seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QJsonObject saved = readJson(AppSettings::storagePath());
        const int height = saved.value("windowHeight").toInt();
        const int y = saved.value("windowY").toInt();
        QVERIFY2(height >= 600 && height <= 1080, seen.constData());
        QVERIFY2(y >= 0 && y <= 1080 - 80, seen.constData());
        QCOMPARE(saved.value("windowWidth").toInt(), 1600);
    }
};

QTEST_GUILESS_MAIN(TestAppProcessWindow)
#include "tst_app_process_window.moc"
