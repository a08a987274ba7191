// Qt Quick Test entry: every tests/qml/tst_*.qml runs against the real backend.
//
// Order of set-up, as the application does it:
//   1. application and organisation names (the data folder is the test's temporary XDG folder),
//   2. Quick Controls style "Material" and a pinned locale,
//   3. one scripted camera ("Testkamera", offering the default capture size, so nothing moves),
//      then the application context with every backend object, built once for the process,
//   4. its objects registered as the QML singletons by the application's own function,
//   5. the QML module KlarVis found under qrc:/qt/qml.
// Links the interface opens (http, https, file) are recorded in `openedUrls`, never opened.
// `supportServer` is a local support service the support dialogs' tests attach the client to.
// `animationClock` holds the animations' time for a test that looks at an animation half-way.
// `testTimeoutFactor` is the factor on every wait's limit (test::timeoutFactor).
// A function that hangs is failed by name at the end of the test's waits (test::FunctionWatchdog).

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/animation_clock.h"
#include "fixtures/function_watchdog.h"
#include "fixtures/qml_support_server.h"
#include "fixtures/qml_test_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/url_recorder.h"
#include "log/log_manager.h"
#include "settings/app_settings_store.h"
#include "settings/appsettings.h"

#include <QDesktopServices>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        m_watchdog = std::make_unique<klarvis::test::FunctionWatchdog>();
        klarvis::test::setApplicationNames();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The service stays on this machine, and the legal texts come from the cache.
        const QString data = klarvis::test::dataFolder();
        klarvis::test::writeFile(data + QStringLiteral("/server.json"), klarvis::test::hermeticServerConfig());
        klarvis::test::writeFile(data + QStringLiteral("/legal-docs.json"),
                                 "{\"eulaVersion\": \"2.0\", \"eulaMarkdown\": \"# Nutzungsbedingungen\", "
                                 "\"privacyVersion\": \"1.3\", \"privacyMarkdown\": \"# Datenschutz\"}");
        // The log a bug report attaches; the test's own message handler takes over after this.
        klarvis::LogManager::install();
        klarvis::CollimationController::setDeviceEnumerator([] {
            klarvis::CameraDeviceInfo camera;
            camera.id = QStringLiteral("usb-Test_Kamera-video-index0");
            camera.description = QStringLiteral("Testkamera");
            camera.formats = {{640, 480, 5, 30}, {1920, 1080, 5, 30}, {3264, 2448, 5, 15}};
            return QList<klarvis::CameraDeviceInfo>{camera};
        });
        m_context = new klarvis::AppContext(nullptr, nullptr, klarvis::AppSettings::load(), this);
        m_context->registerQmlSingletons();
        m_files = new klarvis::test::QmlTestFiles(m_context, this);
        m_supportServer = new klarvis::test::QmlSupportServer(m_context->supportApiClient(), this);
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testDataFolder"), klarvis::test::dataFolder());
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), m_files);
        engine->rootContext()->setContextProperty(QStringLiteral("openedUrls"), &m_urls);
        engine->rootContext()->setContextProperty(QStringLiteral("supportServer"), m_supportServer);
        engine->rootContext()->setContextProperty(QStringLiteral("animationClock"), &m_animationClock);
        // A global, not a context property: TestHelpers.js, a library, sees no context. Each
        // wait's limit is multiplied by it, as the C++ tests' are through test::scaledMs.
        engine->globalObject().setProperty(QStringLiteral("testTimeoutFactor"), klarvis::test::timeoutFactor());
        // The application's collimation controller retranslates its engine after a language
        // switch; each test file's engine follows the switch the same way.
        QObject::connect(m_context->settingsStore(), &klarvis::AppSettingsStore::languageChangeRequested, engine,
                         &QQmlEngine::retranslate);
    }

    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // The backend goes while the application still stands, as the application's own end
        // orders it: left to this object's end, the camera and the network client would be torn
        // down after the application, behind the test framework's back.
        delete m_supportServer;
        delete m_files;
        delete m_context;
    }

private:
    klarvis::AppContext* m_context = nullptr;
    klarvis::test::QmlTestFiles* m_files = nullptr;
    klarvis::test::QmlSupportServer* m_supportServer = nullptr;
    klarvis::test::UrlRecorder m_urls;
    klarvis::test::AnimationClock m_animationClock;
    std::unique_ptr<klarvis::test::FunctionWatchdog> m_watchdog;
};

QUICK_TEST_MAIN_WITH_SETUP(klarvis_qml_tests, Setup)

#include "quick_test_main.moc"
