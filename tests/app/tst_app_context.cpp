#include "app/app_context.h"
#include "app/data_folder_places.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "core/app_info.h"
#include "core/held_versions.h"
#include "core/save_steps.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/type_catalog.h"
#include "service/legal_document_holder.h"
#include "service/support_controller.h"
#include "service/update_controller.h"
#include "settings/app_settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

// The window opens and shows the start's notices, which count their time on screen from then on.
bool showWindow(StartupStatus* startup, QQuickWindow& window)
{
    startup->countTimeOnScreenIn(&window);
    startup->beginMinimumDisplay(0);
    window.resize(200, 100);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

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

    // The start's read of the settings writes a record it took in part before the window
    // listens: a link it found in the file's place and set aside is said all the same.
    void setAsideAtTheStartIsSaid()
    {
        test::resetDataFolder();
        const QString file = AppSettings::storagePath();
        const QString target = test::dataFolder() + QStringLiteral("/anderswo.json");
        test::writeFile(target, R"({"settingsVersion": 1, "darkMode": "ja"})");
        QVERIFY(QFile::link(target, file));
        const AppSettings settings = AppSettings::loadForStart();
        QVERIFY(!QFileInfo(file).isSymLink());

        QQmlEngine engine;
        AppContext context(&engine, nullptr, settings);
        QStringList said;
        for (const QVariant& notice : context.startupStatus()->dataNotices()) {
            const QVariantMap map = notice.toMap();
            said << map.value("kind").toString() + " " + map.value("file").toString();
        }
        QVERIFY2(said.contains("entrySetAside " + file), qPrintable(said.join(" | ")));
    }

    // A save at the end of a run that keeps another program's version is said by the next
    // start, once its window has shown it for its time: no window that is closing says it, and a
    // start that ends before its window shows it, or right after, leaves it to the next.
    void keptAtTheEndIsSaidAtTheNextStart()
    {
        test::resetDataFolder();
        const QString file = AppSettings::storagePath();
        test::writeFile(file, R"({"settingsVersion": 1})");
        const QByteArray other = R"({"settingsVersion": 1, "language": "fr"})";
        {
            QQmlEngine engine;
            AppContext context(&engine, nullptr, AppSettings::loadForStart());
            context.settingsStore()->setDarkMode(true);
            test::writeFile(file, other);
            context.finishRun();
            QCOMPARE(context.startupStatus()->dataNotices().size(), 0);
        }
        QCOMPARE(test::readBytes(file + QStringLiteral(".fremd")), other);
        const auto kinds = [](const QVariantList& notices) {
            QStringList said;
            for (const QVariant& notice : notices) {
                const QVariantMap map = notice.toMap();
                said << QStringLiteral("%1 %2 %3")
                            .arg(map.value("kind").toString(), map.value("file").toString(),
                                 map.value("copies").toStringList().join(','));
            }
            return said;
        };
        for (int start = 0; start < 4; ++start) {
            // As a start does: what the data folder holds to be said, before the settings are read.
            const datafile::StartRecovery recovered = datafile::recoverAtStart(AppDataFolderPlaces());
            QQmlEngine engine;
            AppContext context(&engine, nullptr, AppSettings::loadForStart());
            context.takeRecovery(recovered);
            const QStringList said = kinds(context.startupStatus()->dataNotices());
            QCOMPARE(said, start < 3 ? QStringList{"otherVersionKept " + file + " " + file + ".fremd"} : QStringList());
            // The first start ends during its splash, the second right after its window showed,
            // the third once it has shown the notice for its time.
            QQuickWindow window;
            if (start > 0)
                QVERIFY(showWindow(context.startupStatus(), window));
            if (start == 2)
                KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!context.startupStatus()->saidCopies().isEmpty(),
                                                StartupStatus::kSaidAfterMs * 3);
            context.finishRun();
        }
        QVERIFY(AppSettings::load().darkMode);
    }

    // A folder whose file system cannot guard the lists (here as the save's seam makes one) is
    // said once the window shows: once it has shown it for a moment, no later start says it,
    // although every run's first save finds it again; a run that ends before its window showed
    // it leaves it to the next start, which says it before it saves anything.
    void unguardedFolderIsSaidOnce_data()
    {
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("said in the window") << true;
        QTest::newRow("the run ended during its splash") << false;
    }

    void unguardedFolderIsSaidOnce()
    {
        QFETCH(bool, windowShown);
        test::resetDataFolder();
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        const QString file = AppSettings::storagePath();
        test::writeFile(file, R"({"settingsVersion": 1})");
        datafile::setSaveStepForTest(
            [](datafile::SaveStep at) { return test::refusedBy(test::SaveFileSystem::NoFlagsNoLinks, at); });
        const auto restore = qScopeGuard([] { datafile::setSaveStepForTest({}); });
        const auto kinds = [](const StartupStatus* startup) {
            QStringList said;
            for (const QVariant& notice : startup->dataNotices())
                said << notice.toMap().value("kind").toString();
            return said;
        };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Das Dateisystem von"));
        {
            QQmlEngine engine;
            AppContext context(&engine, nullptr, AppSettings::loadForStart());
            context.settingsStore()->setDarkMode(true);
            context.settingsStore()->flushPendingSave();
            KLARVIS_TRY_COMPARE(kinds(context.startupStatus()), QStringList("unguardedFileSystem"));
            QQuickWindow window;
            if (windowShown) {
                QVERIFY(showWindow(context.startupStatus(), window));
                KLARVIS_TRY_VERIFY_WITH_TIMEOUT(context.startupStatus()->unguardedSaid(),
                                                StartupStatus::kSaidAfterMs * 3);
            }
            context.finishRun();
        }
        for (int start = 0; start < 2; ++start) {
            // Each start a run of its own: the first save finds the file system again.
            versions.clear();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Das Dateisystem von"));
            QQmlEngine engine;
            AppContext context(&engine, nullptr, AppSettings::loadForStart());
            QCOMPARE(kinds(context.startupStatus()),
                     !windowShown && start == 0 ? QStringList("unguardedFileSystem") : QStringList());
            QQuickWindow window;
            QVERIFY(showWindow(context.startupStatus(), window));
            context.settingsStore()->setDarkMode(start != 0);
            context.settingsStore()->flushPendingSave();
            if (!windowShown && start == 0)
                KLARVIS_TRY_VERIFY_WITH_TIMEOUT(context.startupStatus()->unguardedSaid(),
                                                StartupStatus::kSaidAfterMs * 3);
            QCoreApplication::processEvents();
            QCOMPARE(kinds(context.startupStatus()).count("unguardedFileSystem"), !windowShown && start == 0 ? 1 : 0);
            context.finishRun();
        }
        QVERIFY(AppSettings::load().unguardedFileSystemSaid);
        QCOMPARE(AppSettings::load().unsaidNotices, QList<DataNotice>());
    }

    // The module's singletons are the context's own objects, never ones QML builds itself, and a
    // later context (with its own engine, as in the tests) hands over its objects in turn.
    void qmlSingletonsAreTheContextsObjects()
    {
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            AppContext context(&engine, nullptr, AppSettings::load());
            context.registerQmlSingletons();
            const QList<std::pair<const char*, QObject*>> expected{
                {"Collimation", context.collimationController()},
                {"Support", context.supportController()},
                {"Updates", context.updateController()},
                {"Settings", context.settingsStore()},
                {"AppInfo", context.appInfo()},
                {"Startup", context.startupStatus()},
                {"Profiles", context.profileStore()},
                {"Correctors", context.correctorCatalog()},
                {"TelescopeTypes", context.telescopeTypeCatalog()},
                {"LegalDocs", context.legalDocuments()},
            };
            for (const auto& [name, object] : expected) {
                const QByteArray source =
                    QByteArray("import QtQml\nimport KlarVis\nQtObject { property QtObject it: ") + name + " }";
                QQmlComponent component(&engine);
                component.setData(source, QUrl());
                std::unique_ptr<QObject> root(component.create());
                QVERIFY2(root, qPrintable(component.errorString()));
                QVERIFY2(root->property("it").value<QObject*>() == object, name);
            }
        }
    }

    // The backend's visual items are created from QML; the controllers only reached through a
    // singleton say so.
    void qmlTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("VideoFrameItem") << QByteArray("VideoFrameItem") << QString();
        QTest::newRow("SvgItem") << QByteArray("SvgItem") << QString();
        QTest::newRow("CameraController")
            << QByteArray("CameraController") << QStringLiteral("reached through Collimation.controller");
        QTest::newRow("UpdateDownloader")
            << QByteArray("UpdateDownloader") << QStringLiteral("Wird über Updates.download bereitgestellt");
    }

    void qmlTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, refusal);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport KlarVis\nItem { " + type + " {} }", QUrl());
        std::unique_ptr<QObject> root(component.create());
        if (refusal.isEmpty()) {
            QVERIFY2(root, qPrintable(component.errorString()));
        } else {
            QVERIFY(!root);
            QVERIFY2(component.errorString().contains(refusal), qPrintable(component.errorString()));
        }
    }
};

QTEST_MAIN(TestAppContext)
#include "tst_app_context.moc"
