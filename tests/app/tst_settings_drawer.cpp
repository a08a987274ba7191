// The settings drawer inside the real main window, with the engine handed to the context as the
// application does it: a language picked in the drawer retranslates the drawer and the window at
// once and is kept for the next start, and the camera-profile column saves and deletes the
// profile of a selected camera and shows its centre with a point under a German locale.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/app_settings_store.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

class TestSettingsDrawer : public QObject
{
    Q_OBJECT

private:
    test::MainWindow m_main;
    AppContext* m_context = nullptr;
    QQuickWindow* m_window = nullptr;
    QObject* m_drawer = nullptr;

    CollimationController* collimation() const
    {
        return m_context->collimationController();
    }

    QQuickItem* drawerChild(const char* name) const
    {
        auto* item = m_drawer->findChild<QQuickItem*>(QLatin1String(name));
        if (!item) {
            // Popup content lives under the popup's content item, not the popup object itself.
            auto* content = m_drawer->property("contentItem").value<QQuickItem*>();
            item = content ? content->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        }
        return item;
    }

    QString textOf(const char* name) const
    {
        QQuickItem* item = drawerChild(name);
        return item ? item->property("text").toString() : QString();
    }

    // True when no two visible columns of the drawer's top row overlap: the row has been laid out
    // for what its columns now show.
    bool topRowLaidOut() const
    {
        QQuickItem* row = drawerChild("topRow");
        if (!row)
            return false;
        QList<QRectF> taken;
        for (QQuickItem* column : row->childItems()) {
            if (!column->isVisible() || column->width() <= 0)
                continue;
            const QRectF rect = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
            for (const QRectF& other : std::as_const(taken)) {
                if (rect.intersected(other).width() > 1)
                    return false;
            }
            taken.append(rect);
        }
        return true;
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        QVERIFY(item->isVisible());
        QVERIFY(item->isEnabled());
        // Aim once the drawer stands open and every layout a change scheduled has run: on a busy
        // machine a click aimed earlier lands where the button was before.
        KLARVIS_TRY_COMPARE(m_drawer->property("position").toDouble(), 1.0);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        // A scrolling view that is still moving takes a press to stop itself; and until the row
        // is laid out for a change that came after the last layout, a neighbouring column can
        // lie over the button.
        for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (parent->property("moving").isValid())
                KLARVIS_TRY_VERIFY(!parent->property("moving").toBool());
        }
        KLARVIS_TRY_VERIFY(topRowLaidOut());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QSignalSpy pressed(item, SIGNAL(pressed()));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY2(pressed.count() == 1,
                 qPrintable(QStringLiteral("the press at %1,%2 missed %3")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(item->objectName())));
    }

    void ensureOpen()
    {
        if (!m_drawer->property("opened").toBool())
            QVERIFY(QMetaObject::invokeMethod(m_drawer, "open"));
        KLARVIS_TRY_VERIFY(m_drawer->property("opened").toBool());
    }

    // The way a user's pick reaches the chooser: the index moves, then `activated` is emitted.
    void pickLanguage(int index)
    {
        QQuickItem* combo = drawerChild("languageCombo");
        QVERIFY(combo);
        combo->setProperty("currentIndex", index);
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index)));
    }

    static void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>* found)
    {
        if (wanted(item))
            found->append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, wanted, found);
    }

    // The texts of the standard buttons of the one open folder chooser, read from Qt's dialog in the
    // window's overlay.
    QStringList folderChooserButtons() const
    {
        QList<QQuickItem*> lists;
        collect(
            m_window->contentItem(),
            [](QQuickItem* item) {
                return item->objectName() == QLatin1String("folderDialogListView") && item->isVisible();
            },
            &lists);
        if (lists.size() != 1)
            return {QStringLiteral("%1 folder choosers").arg(lists.size())};
        QQuickItem* popupItem = lists.constFirst();
        while (popupItem->parentItem() && !popupItem->parentItem()->inherits("QQuickOverlay"))
            popupItem = popupItem->parentItem();
        QList<QQuickItem*> boxes;
        collect(
            popupItem, [](QQuickItem* item) { return item->inherits("QQuickDialogButtonBox"); }, &boxes);
        QStringList texts;
        for (QQuickItem* box : std::as_const(boxes)) {
            for (int i = 0; i < box->property("count").toInt(); ++i) {
                QQuickItem* button = nullptr;
                QMetaObject::invokeMethod(box, "itemAt", Q_RETURN_ARG(QQuickItem*, button), Q_ARG(int, i));
                texts.append(button ? button->property("text").toString() : QString());
            }
        }
        texts.sort();
        return texts;
    }

    // The item a press at `scenePos` would meet first: the topmost visible one below `item`.
    static QQuickItem* topmostAt(QQuickItem* item, const QPointF& scenePos)
    {
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            QQuickItem* child = *it;
            if (!child->isVisible() || child->opacity() <= 0)
                continue;
            if (QQuickItem* inner = topmostAt(child, scenePos))
                return inner;
            if (child->contains(child->mapFromScene(scenePos)) && child->width() > 0)
                return child;
        }
        return nullptr;
    }

    void closeFolderChoosers()
    {
        // The dialog of the language before may still wait for its deletion.
        for (QObject* dialog : m_window->findChildren<QObject*>(QStringLiteral("screenshotPathDialog"))) {
            if (dialog->property("visible").toBool())
                QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        }
        KLARVIS_TRY_COMPARE(folderChooserButtons(), QStringList{QStringLiteral("0 folder choosers")});
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The service stays on this machine.
        QVERIFY(test::writeHermeticServerConfig());
        CameraDeviceInfo camera;
        camera.id = QStringLiteral("usb-Test_Kamera-video-index0");
        camera.description = QStringLiteral("Test Kamera");
        camera.formats = {{1280, 720, 5, 30}, {2592, 1944, 5, 30}};
        CollimationController::setDeviceEnumerator([camera] { return QList<CameraDeviceInfo>{camera}; });

        QVERIFY(m_main.start());
        m_context = m_main.context;
        m_window = m_main.window;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_context->startupStatus()->ready(), test::scaledMs(60000));
        KLARVIS_TRY_VERIFY(m_window->isVisible());
        m_window->resize(1280, 800);
        m_window->setProperty("page", QStringLiteral("collimation"));
        m_drawer = m_window->findChild<QObject*>(QStringLiteral("settingsPanel"));
        QVERIFY(m_drawer);
        QVERIFY(m_drawer->property("profileContext").toBool());
        QVERIFY(QMetaObject::invokeMethod(m_drawer, "open"));
        KLARVIS_TRY_COMPARE(m_drawer->property("position").toDouble(), 1.0);
    }

    void cleanupTestCase()
    {
        m_main.stop();
        CollimationController::setDeviceEnumerator({});
    }

    void cameraProfileColumn()
    {
        ensureOpen();
        CollimationController* c = collimation();
        c->setSelectedCameraIndex(0);
        QCOMPARE(textOf("cameraLine"), QStringLiteral("Test Kamera"));
        c->setResolutionX(2592);
        c->setResolutionY(1944);
        c->setCenterX(1296.5);
        c->setCenterY(972.25);
        QVERIFY(!c->profileExists());
        QCOMPARE(textOf("saveProfileButton"), QStringLiteral("Profil speichern"));
        QVERIFY(!drawerChild("deleteProfileButton")->isVisible());

        click(drawerChild("saveProfileButton"));
        KLARVIS_TRY_VERIFY(c->profileExists());
        QCOMPARE(textOf("saveProfileButton"), QStringLiteral("Profil aktualisieren"));
        // A point whatever the locale says: the German one would write a comma.
        QCOMPARE(textOf("savedCentreValue"), QStringLiteral("1296.50 / 972.25"));

        click(drawerChild("deleteProfileButton"));
        KLARVIS_TRY_VERIFY(!c->profileExists());
        QCOMPARE(textOf("saveProfileButton"), QStringLiteral("Profil speichern"));
        QVERIFY(!drawerChild("savedCentreRow")->isVisible());
    }

    void languageSwitch_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << 1 << "en"
                                 << "Settings"
                                 << "Language / Sprache";
        QTest::newRow("French") << 2 << "fr"
                                << "Réglages"
                                << "Langue / Sprache";
        QTest::newRow("Spanish") << 3 << "es"
                                 << "Ajustes"
                                 << "Idioma / Sprache";
        QTest::newRow("Italian") << 4 << "it"
                                 << "Impostazioni"
                                 << "Lingua / Sprache";
        QTest::newRow("German") << 0 << "de"
                                << "Einstellungen"
                                << "Sprache / Language";
    }

    void languageSwitch()
    {
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        ensureOpen();
        pickLanguage(index);
        AppSettingsStore* settings = m_context->settingsStore();
        QCOMPARE(settings->language(), code);

        // At once, without reopening: the drawer's own texts and the window's top bar.
        QCOMPARE(textOf("drawerTitle"), title);
        QCOMPARE(textOf("languageCaption"), caption);
        auto* settingsLink = m_window->findChild<QQuickItem*>(QStringLiteral("settingsLink"));
        QVERIFY(settingsLink);
        QCOMPARE(settingsLink->property("text").toString(), title);
        QVERIFY(m_drawer->property("opened").toBool());
        QCOMPARE(drawerChild("languageCombo")->property("currentIndex").toInt(), index);

        // Kept for the next start.
        settings->flushPendingSave();
        QCOMPARE(AppSettings::load().language, code);
    }

    // Qt's own buttons in the folder chooser the drawer opens speak the language picked last,
    // from the start language on through every switch.
    void folderChooserButtonsFollowTheSwitch_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << 0 << QStringList{"Abbrechen", QString::fromUtf8("\u00d6ffnen")};
        QTest::newRow("English") << 1 << QStringList{"Cancel", "Open"};
        QTest::newRow("French") << 2 << QStringList{"Annuler", "Ouvrir"};
        QTest::newRow("English again") << 1 << QStringList{"Cancel", "Open"};
        QTest::newRow("Italian") << 4 << QStringList{"Annulla", "Apri"};
        QTest::newRow("Spanish") << 3 << QStringList{"Abrir", "Cancelar"};
        QTest::newRow("back to German") << 0 << QStringList{"Abbrechen", QString::fromUtf8("\u00d6ffnen")};
    }

    void folderChooserButtonsFollowTheSwitch()
    {
        QFETCH(int, index);
        QFETCH(QStringList, buttons);
        closeFolderChoosers(); // one a failed row left open
        ensureOpen();
        pickLanguage(index);
        QVERIFY(QMetaObject::invokeMethod(m_drawer, "openScreenshotPathDialog"));
        KLARVIS_TRY_COMPARE(folderChooserButtons(), buttons);
        closeFolderChoosers();
    }

    // Pictures of the open drawer for a look: both palettes, German and English, a small and a
    // large window. The drawer must fit the small one without clipping its columns.
    // A change in the open drawer that the disk refuses: the notice lies above the drawer, where
    // the user sees it, names the reason, and stays until a save succeeds.
    void refusedSaveShownAboveTheDrawer()
    {
        ensureOpen();
        m_window->resize(1280, 800);
        KLARVIS_TRY_COMPARE(m_window->size(), QSize(1280, 800));
        auto* toast = m_window->findChild<QQuickItem*>(QStringLiteral("saveFailureToast"));
        QVERIFY(toast);
        // A folder where the settings file goes.
        QFile::remove(AppSettings::storagePath());
        QVERIFY(QDir().mkpath(AppSettings::storagePath() + QStringLiteral("/blocker")));
        QQuickItem* darkBox = drawerChild("darkModeBox");
        const bool darkBefore = m_context->settingsStore()->darkMode();
        click(darkBox);
        KLARVIS_TRY_COMPARE(toast->opacity(), 1.0);
        QVERIFY(toast->property("message").toString().startsWith(
            QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ")));
        QVERIFY(m_drawer->property("opened").toBool());
        const QPointF centre = toast->mapToScene(QPointF(toast->width() / 2, toast->height() / 2));
        QQuickItem* top = topmostAt(m_window->contentItem(), centre);
        QVERIFY2(top == toast || toast->isAncestorOf(top),
                 qPrintable(QStringLiteral("on top: %1").arg(top ? top->metaObject()->className() : "nothing")));
        QVERIFY(m_context->settingsStore()->property("saveFailing").toBool());

        // Once a passing notice would have gone, this one is still there.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(toast->property("_passing").toString().isEmpty(), test::scaledMs(15000));
        QCOMPARE(toast->opacity(), 1.0);

        QVERIFY(QDir(AppSettings::storagePath()).removeRecursively());
        click(darkBox);
        KLARVIS_TRY_VERIFY(!m_context->settingsStore()->property("saveFailing").toBool());
        KLARVIS_TRY_COMPARE(toast->opacity(), 0.0);
        QCOMPARE(m_context->settingsStore()->darkMode(), darkBefore);
        QCOMPARE(AppSettings::load().darkMode, darkBefore);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1024, 700), QSize(1800, 1000)}) {
            for (const bool dark : {false, true}) {
                for (const int language : {0, 1}) {
                    const QString name = QStringLiteral("drawer-%1-%2-%3x%4")
                                             .arg(language == 0 ? "de" : "en", dark ? "dark" : "light")
                                             .arg(size.width())
                                             .arg(size.height());
                    QTest::newRow(qPrintable(name)) << language << dark << size;
                }
            }
        }
    }

    void pictures()
    {
        QFETCH(int, languageIndex);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        ensureOpen();
        m_context->settingsStore()->setDarkMode(dark);
        pickLanguage(languageIndex);
        m_window->resize(size);
        KLARVIS_TRY_COMPARE(m_window->size(), size);
        // The drawer follows the new height once the window's content has taken it.
        KLARVIS_TRY_VERIFY(m_drawer->property("height").toDouble() <= size.height() * 0.9 + 0.5);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QImage image = m_window->grabWindow();
        QCOMPARE(image.size(), size);
        const QString path = QStringLiteral(KLARVIS_TEST_BIN_DIR)
            + QStringLiteral("/%1.png").arg(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(image.save(path));
    }
};

QTEST_MAIN(TestSettingsDrawer)

#include "tst_settings_drawer.moc"
