// Qt Quick Test entry: every tests/qml/tst_*.qml runs against the real backend.
//
// Order of set-up, as the application does it:
//   1. application and organisation names (the data folder is the test's temporary XDG folder),
//   2. Quick Controls style "Material" and a pinned locale,
//   3. the application context with every backend object, built once for the process,
//   4. its objects registered as the QML singletons by the application's own function,
//   5. the QML module KlarVis found under qrc:/qt/qml.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "fixtures/qml_test_files.h"
#include "fixtures/test_app.h"
#include "settings/appsettings.h"

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        klarvis::test::setApplicationNames();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The service stays on this machine, and the legal texts come from the cache.
        const QString data = klarvis::test::dataFolder();
        klarvis::test::writeFile(data + QStringLiteral("/server.json"),
                                 "{\"apiBaseUrl\": \"http://127.0.0.1:9\"}");
        klarvis::test::writeFile(data + QStringLiteral("/legal-docs.json"),
                                 "{\"eulaVersion\": \"2.0\", \"eulaMarkdown\": \"# Nutzungsbedingungen\", "
                                 "\"privacyVersion\": \"1.3\", \"privacyMarkdown\": \"# Datenschutz\"}");
        m_context = new klarvis::AppContext(nullptr, nullptr, klarvis::AppSettings::load(), this);
        m_context->registerQmlSingletons();
        m_files = new klarvis::test::QmlTestFiles(m_context, this);
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testDataFolder"),
                                                  klarvis::test::dataFolder());
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), m_files);
    }

private:
    klarvis::AppContext* m_context = nullptr;
    klarvis::test::QmlTestFiles* m_files = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(klarvis_qml_tests, Setup)

#include "quick_test_main.moc"
