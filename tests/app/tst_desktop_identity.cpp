#include "app/desktop_identity.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace klarvis;

namespace {

const QString kDesktopSources = QStringLiteral(KLARVIS_SOURCE_DIR "/packaging/linux/");

// The keys of the [Desktop Entry] group as written (a translated key keeps its "[de]").
QMap<QString, QString> readDesktopEntry(const QString& path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        const int equals = line.indexOf(QLatin1Char('='));
        if (inMainGroup && equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The program, its desktop entry, its icon and its AppStream metainfo must use one id, or the
// desktop shows a generic icon and lists the running window apart from its menu entry.
class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        applyDesktopIdentity();
    }

    void namesTheDesktopEntryItShipsWith()
    {
        const QString id = QGuiApplication::desktopFileName();
        QCOMPARE(id, QString::fromLatin1(kDesktopId));

        const QMap<QString, QString> entry = readDesktopEntry(kDesktopSources + id + QStringLiteral(".desktop"));
        QVERIFY2(!entry.isEmpty(), qPrintable(kDesktopSources + id + QStringLiteral(".desktop")));
        QCOMPARE(entry.value(QStringLiteral("Icon")), id);
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("klarVis"));

        const QString metainfo = readText(kDesktopSources + id + QStringLiteral(".metainfo.xml.in"));
        QVERIFY(metainfo.contains(QStringLiteral("<id>%1</id>").arg(id)));
        QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
    }

    void windowIconIsTheRoundPlate_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("menu 16") << 16;
        QTest::newRow("task bar 48") << 48;
        QTest::newRow("switcher 256") << 256;
    }

    // Drawn from the embedded SVG at any size: opaque in the middle, transparent in the corners.
    void windowIconIsTheRoundPlate()
    {
        QFETCH(int, size);
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(size - 1, size - 1).alpha(), 0);
    }

    // The real program's first window on an X server: task bars match it to the menu entry by
    // its class (StartupWMClass) and draw the icon it carries (_NET_WM_ICON).
    void x11WindowCarriesTheEntrysClassAndIcon()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        QVERIFY2(!xvfb.isEmpty(), "Xvfb fehlt (scripts/install-deps.sh)");
        const QMap<QString, QString> entry =
            readDesktopEntry(kDesktopSources + QLatin1String(kDesktopId) + QStringLiteral(".desktop"));

        // An X server of the test's own: it takes the first free display and names it once it
        // accepts connections, so parallel runs never race for one. It ends with the test in every
        // case: at the end of this function, or with the test process if that dies. It is asked
        // to end (SIGTERM) and waited for, so it takes its socket along: killed, it left the
        // socket behind, and a later server on that display could refuse to start.
        QProcess server;
        server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1600x1000x24")});
        const auto stopServer = [&server] {
            server.terminate();
            if (!server.waitForFinished(test::scaledMs(30000))) {
                server.kill();
                server.waitForFinished();
            }
        };
        auto endServer = qScopeGuard(stopServer);
        QByteArray displayNumber;
        const QDeadlineTimer serverLimit(test::scaledMs(60000));
        while (!displayNumber.endsWith('\n') && server.state() != QProcess::NotRunning
               && server.waitForReadyRead(int(serverLimit.remainingTime())))
            displayNumber += server.readAllStandardOutput();
        QVERIFY2(displayNumber.endsWith('\n'), "Xvfb nennt keine Anzeige");

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(displayNumber.trimmed()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        // The program's own output stays in, so a failure shows its reason.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("bash"), {QStringLiteral(KLARVIS_SOURCE_DIR "/tests/app/first_window_on_x11.sh"),
                                               QStringLiteral(KLARVIS_BINARY)});
        // The script gives the window two minutes on a busy machine, then the program its end.
        const bool finished = process.waitForFinished(test::scaledMs(200000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(finished, qPrintable(output));
        // Asked to end, it ends cleanly on a real display too (a sanitizer build: with no leak).
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));

        static const QRegularExpression wmClass(QStringLiteral("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\""));
        const QRegularExpressionMatch classMatch = wmClass.match(output);
        QVERIFY2(classMatch.hasMatch(), qPrintable(output));
        QCOMPARE(classMatch.captured(2), entry.value(QStringLiteral("StartupWMClass")));

        static const QRegularExpression icon(QStringLiteral("_NET_WM_ICON\\(CARDINAL\\) =\\s+Icon \\(\\d+ x \\d+\\)"));
        QVERIFY2(icon.match(output).hasMatch(), qPrintable(output));

        // The socket goes with the server (another server may have made a new one by then).
        const QByteArray socket = "/tmp/.X11-unix/X" + displayNumber.trimmed();
        struct stat running{};
        QVERIFY2(::stat(socket.constData(), &running) == 0, socket.constData());
        endServer.dismiss();
        stopServer();
        struct stat after{};
        QVERIFY2(::stat(socket.constData(), &after) != 0 || after.st_ino != running.st_ino,
                 qPrintable(QString::fromLatin1(socket) + QStringLiteral(" outlives its server")));
    }
};

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktop_identity.moc"
