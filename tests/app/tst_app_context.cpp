#include "app/app_context.h"
#include "app/startup_status.h"
#include "fixtures/test_app.h"
#include "settings/app_settings_store.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTest>
#include <QTranslator>

using namespace klarvis;

class TestAppContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    void startupMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lastMessage");
        QTest::newRow("German source") << "de" << QString::fromUtf8("Kameras werden gesucht …");
        QTest::newRow("English") << "en" << QString::fromUtf8("Searching for cameras …");
    }

    void startupMessages()
    {
        QFETCH(QString, language);
        QTranslator translator;
        bool installed = false;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(language)));
            installed = QCoreApplication::installTranslator(&translator);
            QVERIFY(installed);
        }

        QQmlEngine engine;
        AppSettings settings;
        settings.language = language;
        AppContext context(&engine, installed ? &translator : nullptr, settings);
        QTEST(context.startupStatus()->message(), "lastMessage");
        QCOMPARE(context.settingsStore()->language(), language);

        // Construction is finished: only the minimum splash time keeps the window hidden.
        QVERIFY(!context.startupStatus()->ready());
        context.startupStatus()->beginMinimumDisplay(0);
        QVERIFY(context.startupStatus()->ready());

        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }

    void damagedDataFilesDoNotStopTheStart()
    {
        test::writeFile(test::dataFolder() + QStringLiteral("/appsettings.json"), "{ nicht json");
        test::writeFile(test::dataFolder() + QStringLiteral("/profiles/profiles.json"), "\x01\x02");
        QQmlEngine engine;
        AppContext context(&engine, nullptr, AppSettings::load());
        context.startupStatus()->beginMinimumDisplay(0);
        QVERIFY(context.startupStatus()->ready());
    }
};

QTEST_MAIN(TestAppContext)
#include "tst_app_context.moc"
