// The update banner, the install confirmation and the what's-new dialog over a real update
// controller whose service and download server is a local HTTPS server. The look of the banner
// is taken at every state change of the downloader, so short states (Verifying) are seen too.

#include "app/app_context.h"
#include "app/installation_identity.h"
#include "core/language_switcher.h"
#include "fixtures/signed_update.h"
#include "fixtures/test_app.h"
#include "fixtures/test_bytes.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/url_recorder.h"
#include "service/support_api_client.h"
#include "service/update_controller.h"
#include "service/update_downloader.h"
#include "settings/appsettings.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// References the statically linked QML plugin by name so the linker keeps it; without the
// reference `import KlarVis` in the test scene could not be resolved.
Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;
using klarvis::test::randomBytes;
using klarvis::test::ScriptedReply;
using klarvis::test::SignedUpdate;
using klarvis::test::TestHttpServer;
using klarvis::test::UrlRecorder;

namespace {

// Handed to the downloader together with the test CA's certificate as the signer it is to accept.
const QString kSigner = QStringLiteral("Orvantis Code Signing");
// The package lies under this one name whatever version an Offer announces, so a test that offers
// 1.2.1 still points at the same address.
const QString kPackage = QStringLiteral("klarVis-1.2.0-linux-x64.deb");

// Every item of the banner's row that can show, in row order.
const QStringList kRowItems = {"channelDot",  "titleLabel",    "betaTag",        "notesLine",     "whatsNewLink",
                               "progressBar", "progressText",  "readyText",      "browserNotice", "refusedLabel",
                               "errorText",   "spacer",        "downloadButton", "cancelButton",  "installButton",
                               "retryButton", "browserButton", "stableButton",   "closeCross"};

// The aliases make the QML ids reachable as properties of the window, since C++ can read
// properties but not ids. requestInstall is counted before the dialog opens, so a test can tell a
// banner that asked once from one that did not ask or asked twice.
const QByteArray kScene = R"(
import QtQuick
import QtQuick.Window
import KlarVis

Window {
    width: 1100
    height: 700
    visible: true
    property alias banner: banner
    property alias installDialog: installDialog
    property alias whatsNew: whatsNew
    property int installRequests: 0
    UpdateBanner {
        id: banner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        onRequestInstall: { installRequests += 1; installDialog.open() }
    }
    UpdateInstallDialog { id: installDialog }
    WhatsNewDialog { id: whatsNew }
}
)";

// What the scripted update check answers. The defaults describe a stable 1.2.0 whose digest and
// size match the served package, so a test changes only the field it is about.
struct Offer
{
    QString version = QStringLiteral("1.2.0");
    QString channel = QStringLiteral("stable");
    // The plain first line is what the banner's notes line is expected to show; the heading and
    // list after it have to stay out of the row.
    QString notes = QStringLiteral("Schnellere Kalibrierung\n## Neu\n- Dinge");
    // Older than the offered version by default. The stable button depends on the two being
    // different, and on the offer being a beta.
    QString stableVersion = QStringLiteral("1.1.5");
    QString digest; // the package's own when empty
    // Takes precedence over `digest`: when false, the reply carries a text that is no SHA-256
    // digest, whatever `digest` holds.
    bool validDigest = true;
    qint64 size = -1; // the package's own when negative
};

} // namespace

// A test scripts the server's replies, calls startRun() with an Offer and then drives the banner
// and dialogs by object name, comparing visible items, texts and colours with the downloader's
// state. init() gives it a fresh server and an empty update state, while the signed package, the
// application context and the URL recorder serve the whole run. Several startRun() calls inside
// one test act as restarts, because the data on disk is removed only in init().
class TestUpdateBanner : public QObject
{
    Q_OBJECT

private:
    // A snapshot of the banner's row taken by look(). Keeping it by value lets a test inspect a
    // state that is over by the time its wait returns.
    struct Look
    {
        int state;
        QStringList visible;
        QString progressText;
        bool indeterminate;
    };

    // Created once in initTestCase(); its package, signature, CA and TLS identity are the material
    // for the server's replies and the trust settings.
    SignedUpdate m_update;
    // Owned by this test object through the QObject parent, hence the raw pointer.
    AppContext* m_context = nullptr;
    InstallationIdentity m_identity;
    // From here to m_scene the declaration order matters: members are destroyed in reverse, so the
    // scene goes before its engine, the engine before the controller, and the controller before
    // the client and server it works with. cleanup() resets them in the same order.
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<SupportApiClient> m_client;
    std::unique_ptr<UpdateController> m_updates;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_scene;
    // One entry for each run of equal states since the last startRun(), oldest first.
    QList<Look> m_looks;
    // Gathered over all runs of one test and checked in cleanup(); cleared in init().
    QStringList m_qmlWarnings;
    // Receives the addresses that would otherwise go to the desktop. The URL handlers refer to
    // this object, so they are taken back in cleanupTestCase() before it is destroyed.
    UrlRecorder m_recorder;

    // The address named in the offer, and so the one expected in the recorder when the browser is
    // used. It lies below the downloadsBaseUrl that startRun() configures.
    QString packageUrl() const
    {
        return m_server->baseUrlText() + QStringLiteral("/dl/") + kPackage;
    }

    // Builds the service's answer from an Offer. It needs the running server, because the download
    // addresses carry that server's base URL.
    QByteArray updateReply(const Offer& offer) const
    {
        // An invalid digest wins over a given one, and a given one over the computed one. "zz" is
        // neither hexadecimal nor 64 characters long, so no package can match it.
        const QString digest = !offer.validDigest ? QStringLiteral("zz")
            : offer.digest.isEmpty()
            ? QString::fromLatin1(QCryptographicHash::hash(m_update.package, QCryptographicHash::Sha256).toHex())
            : offer.digest;
        QJsonObject latest{{"version", offer.version},
                           {"channel", offer.channel},
                           {"downloadUrl", packageUrl()},
                           {"sha256", digest},
                           {"fileSize", double(offer.size < 0 ? m_update.package.size() : offer.size)},
                           {"releaseNotes", offer.notes}};
        QJsonObject stable{{"version", offer.stableVersion},
                           {"downloadUrl", m_server->baseUrlText() + QStringLiteral("/dl/stable.deb")}};
        // The comparison is exact, so the spellings "Beta" and " beta " used by channelLook() are
        // sent with isBetaTester false.
        QJsonObject reply{{"latest", latest},          {"latestStable", stable},
                          {"updateAvailable", true},   {"isBetaTester", offer.channel == "beta"},
                          {"bugReportsEnabled", true}, {"featureRequestsEnabled", true}};
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }

    // Puts the good signature in place along with `package`, so a later call also undoes a broken
    // signature reply a test has scripted. Only the package reply is slowed by trickleMs; the
    // signature comes at once.
    void serve(const QByteArray& package, int trickleMs = 0)
    {
        ScriptedReply packageReply;
        packageReply.body = package;
        packageReply.trickleMs = trickleMs;
        packageReply.trickleBytes = 64 * 1024;
        m_server->setReply(QStringLiteral("/dl/") + kPackage, packageReply);
        ScriptedReply signatureReply;
        signatureReply.body = m_update.signature;
        m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"), signatureReply);
    }

    // A run of the application: a fresh controller and window on the same data folder, whose one
    // update check gets `offer`.
    void startRun(const Offer& offer)
    {
        // The scene goes first, as its bindings use the engine and the controller; the controller
        // goes before the client is replaced below, since it was given a raw pointer to it.
        m_scene.reset();
        m_engine.reset();
        m_updates.reset();
        m_client = std::make_unique<SupportApiClient>();
        m_client->setServerUrl(m_server->baseUrlText());
        ServerConfigData config;
        config.downloadsBaseUrl = m_server->baseUrlText() + QStringLiteral("/dl");
        config.productCode = QStringLiteral("KLARVIS");
        m_updates = std::make_unique<UpdateController>(m_client.get(), &m_identity, config);
        // Set before the update check, so a package examined in this run is measured against the
        // test's own CA and signer name.
        m_updates->download()->setSignatureTrust(kSigner, m_update.ca->certificatePem());
        // Done before the engine exists, so the QML side finds this run's controller and not the
        // one destroyed above.
        UpdateController::setInstanceForQml(m_updates.get());
        m_looks.clear();
        // stateChanged also announces a new version; one look per state is kept.
        connect(m_updates->download(), &UpdateDownloader::stateChanged, this, [this] {
            if (m_looks.isEmpty() || m_looks.last().state != m_updates->download()->state())
                m_looks.append(look());
        });

        // The reply has to be in place before the check is triggered, as this is the run's only
        // check.
        m_server->setReply(QStringLiteral("/api/license/update-info"), ScriptedReply::json(200, updateReply(offer)));
        // The spy is created before the trigger so that the signal cannot pass unseen.
        QSignalSpy finished(m_client.get(), &SupportApiClient::updateInfoFinished);
        m_updates->triggerUpdateCheck();
        QVERIFY(finished.wait(test::scaledMs(5000)));

        m_engine = std::make_unique<QQmlEngine>();
        // The resource path under which Qt's CMake functions place QML modules by default; KlarVis
        // is looked up there.
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Connected before the component is created, so warnings raised while the scene is being
        // built count as well.
        connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                m_qmlWarnings.append(warning.toString());
        });
        QQmlComponent component(m_engine.get());
        // The source comes from kScene; the URL serves as the base for relative addresses and as
        // the file name in error messages and warnings.
        component.setData(kScene, QUrl(QStringLiteral("qrc:/tst_update_banner/Scene.qml")));
        // The caller owns what create() returns, and it outlives the local component. When the QML
        // does not compile the result is null and the component's error text becomes the failure
        // message.
        m_scene.reset(component.create());
        QVERIFY2(m_scene, qPrintable(component.errorString()));
        // An adopted installer of an earlier run is checked off the GUI thread.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_updates->download()->active(), test::scaledMs(15000));
    }

    // Valid only after startRun(), and only until the next one: the item belongs to m_scene, so a
    // test that restarts has to fetch it again.
    QQuickItem* banner() const
    {
        return m_scene->property("banner").value<QQuickItem*>();
    }
    // Returned as a plain QObject because a popup is not a QQuickItem; its parts are reached
    // through popupChild().
    QObject* installDialog() const
    {
        return m_scene->property("installDialog").value<QObject*>();
    }
    QObject* whatsNew() const
    {
        return m_scene->property("whatsNew").value<QObject*>();
    }

    // Searches the banner's whole subtree for an objectName. On a miss the name is printed and
    // null is returned, so a renamed item can be recognised in the test log.
    QObject* item(const QString& name) const
    {
        QObject* found = banner()->findChild<QObject*>(name);
        if (!found)
            qWarning("no item %s", qPrintable(name));
        return found;
    }

    // Reaches into a popup's header, content and footer, which are not its QObject children; the
    // content a framed dialog hands to its bands is.
    QObject* popupChild(QObject* popup, const QString& name) const
    {
        // The first match wins, in the order header, content, footer, then the popup's own
        // children. A part that is unset or no item converts to null and is skipped. findChild()
        // looks at descendants only, so a part is not found by its own name.
        for (const char* part : {"header", "contentItem", "footer"}) {
            if (auto* partItem = popup->property(part).value<QQuickItem*>()) {
                if (QObject* found = partItem->findChild<QObject*>(name))
                    return found;
            }
        }
        return popup->findChild<QObject*>(name);
    }

    // Emits the button's `clicked` signal directly instead of sending a mouse event. Visibility,
    // enabled state and position therefore play no role, which lets downloadToInstall() press a
    // button that is already hidden. A name that resolves to an object without that signal fails
    // the check.
    static void click(QObject* button)
    {
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

    // Reads the live row. An item's `visible` is its effective visibility, so it is false as soon
    // as a parent is hidden. Names are collected in the order of kRowItems, which makes the list
    // directly comparable with names().
    Look look() const
    {
        Look result{m_updates->download()->state(), {}, {}, false};
        for (const QString& name : kRowItems) {
            if (item(name)->property("visible").toBool())
                result.visible.append(name);
        }
        result.progressText = item("progressText")->property("text").toString();
        result.indeterminate = item("progressBar")->property("indeterminate").toBool();
        return result;
    }

    // Splits at single blanks, so a doubled blank would add an empty name. Expected rows must be
    // written in the order of kRowItems, because the lists are compared element by element.
    static QStringList names(const char* list)
    {
        return QString::fromLatin1(list).split(' ');
    }

    // The interface's languages.
    static QStringList languages()
    {
        return names("de en es fr it");
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded;
        // later calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The expected texts in these tests are German, apart from the ones checked after a
        // language switch.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(test::writeHermeticServerConfig());
        // The other singletons (AppInfo, Settings, ...) as the application registers them.
        m_context = new AppContext(nullptr, nullptr, AppSettings::load(), this);
        m_context->registerQmlSingletons();

        // Built once and shared by the tests, which replace the server's replies and leave this
        // material unchanged.
        QVERIFY(m_update.create(600 * 1024));
        // openUrl() for these schemes now ends in the recorder: web addresses stand for the
        // browser, file addresses for handing the package to the system. No real program is
        // started.
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    }

    void cleanupTestCase()
    {
        // Qt keeps a pointer to the handler object, so the registration must end before the
        // recorder does.
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init()
    {
        // A new server for each test drops the replies the previous one scripted; serve() then
        // puts the good package and signature in place as the starting point.
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start(m_update.tls));
        serve(m_update.package);
        m_recorder.opened.clear();
        m_qmlWarnings.clear();
        // Removes the remembered update state and the downloaded packages of earlier tests.
        // startRun() leaves both alone, which is what makes a restart inside one test meaningful.
        QFile::remove(UpdateController::updateStatePath());
        QDir(UpdateDownloader::updatesDirPath()).removeRecursively();
    }

    void cleanup()
    {
        // A QML warning fails the test even when its own checks passed, so a broken binding cannot
        // go unnoticed.
        QVERIFY2(m_qmlWarnings.isEmpty(), qPrintable(m_qmlWarnings.join('\n')));
        // From the users to what they use: scene, engine, controller, client and at last the
        // server.
        m_scene.reset();
        m_engine.reset();
        m_updates.reset();
        m_client.reset();
        m_server.reset();
    }

    // Offered → download → verifying → ready → install, with the row of each state.
    void downloadToInstall()
    {
        // Slows the package down so that the download passes through its states while the event
        // loop runs.
        serve(m_update.package, 20);
        startRun(Offer());
        QVERIFY(banner()->isVisible());
        // Polled, since the row's layout may need some turns of the event loop. The band is
        // expected to be 16 higher than its content.
        KLARVIS_TRY_COMPARE(banner()->height(), item("content")->property("implicitHeight").toReal() + 16);
        QCOMPARE(item("titleLabel")->property("text").toString(), QStringLiteral("Update verfügbar: 1.2.0"));
        QCOMPARE(item("notesLine")->property("text").toString(), QStringLiteral("Schnellere Kalibrierung"));
        // A stable offer shows neither the beta tag nor the stable button, although the reply
        // names another stable version. The spacer is absent too, because the notes line takes the
        // free width.
        QCOMPARE(look().visible, names("channelDot titleLabel notesLine whatsNewLink downloadButton closeCross"));

        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->ready(), test::scaledMs(20000));
        // Exactly Downloading, Verifying and Ready, in that order; a detour through another state
        // would change the count. The offer's idle look is checked above and is not part of the
        // list.
        QCOMPARE(m_looks.size(), 3);
        QCOMPARE(m_looks[0].state, int(UpdateDownloader::Downloading));
        QCOMPARE(m_looks[0].visible, names("channelDot titleLabel progressBar progressText cancelButton"));
        QCOMPARE(m_looks[1].state, int(UpdateDownloader::Verifying));
        // Verifying keeps the items of the download; only the text and the now indeterminate bar
        // tell the two apart.
        QCOMPARE(m_looks[1].visible, m_looks[0].visible);
        QCOMPARE(m_looks[1].progressText, QStringLiteral("Prüfe Download …"));
        QVERIFY(m_looks[1].indeterminate);
        QCOMPARE(m_looks[2].state, int(UpdateDownloader::Ready));
        QCOMPARE(m_looks[2].visible, names("channelDot titleLabel readyText installButton closeCross"));
        QCOMPARE(item("readyText")->property("text").toString(), QStringLiteral("Version 1.2.0 geladen und geprüft."));

        click(item("installButton"));
        // The scene counts the signal itself, so this shows the banner asked once, independent of
        // the dialog opening.
        QCOMPARE(m_scene->property("installRequests").toInt(), 1);
        QObject* dialog = installDialog();
        // `opened` turns true only when the enter transition is over, hence the wait.
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(popupChild(dialog, "versionLine")->property("text").toString(), QStringLiteral("Version 1.2.0"));
        QVERIFY(popupChild(dialog, "mainText")
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Softwareinstallation")));
        click(popupChild(dialog, "confirmButton"));
        // Either is accepted because a closing popup stays visible until its exit transition ends,
        // while `opened` is false from the start of it.
        QVERIFY(!dialog->property("visible").toBool() || !dialog->property("opened").toBool());

        // While the package is handed over, nothing offers a second installation.
        QVERIFY(m_updates->download()->installing());
        QVERIFY(!item("installButton")->property("visible").toBool());
        QVERIFY(!popupChild(dialog, "confirmButton")->property("visible").toBool());
        // The button is hidden by now, but click() reaches it all the same; this second
        // confirmation must not lead to a second handover.
        click(popupChild(dialog, "confirmButton"));
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_recorder.opened.size(), 1, test::scaledMs(10000));
        // The package is handed over as a file on disk; a web address here would mean the browser
        // had been used instead.
        QVERIFY(m_recorder.opened.first().isLocalFile());
        // Gives a second handover time to arrive before the count is compared again; the wait
        // above ends at the first one.
        QTest::qWait(200);
        QCOMPARE(m_recorder.opened.size(), 1);
    }

    // The install question closes by its cancel button or by Escape and by nothing else; either
    // way the package stays ready and in place, nothing is installed, and a second confirmation
    // installs it.
    void installQuestionCancels_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("press outside, then cancel") << "outside";
    }

    void installQuestionCancels()
    {
        QFETCH(QString, how);
        startRun(Offer());
        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->ready(), test::scaledMs(20000));
        // Remembered before the dialog is used, to show later that the same file is still there
        // and is the one that gets installed.
        const QString package = m_updates->download()->filePath();
        QVERIFY(QFile::exists(package));
        // The scene's root is a Window, so the key and mouse events can be sent to it. Escape
        // needs the window active, otherwise the key may not reach the dialog.
        auto* window = qobject_cast<QQuickWindow*>(m_scene.get());
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QObject* dialog = installDialog();
        click(item("installButton"));
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        if (how == QLatin1String("escape")) {
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            if (how == QLatin1String("outside")) {
                // A real mouse press near the lower left corner: with the scene's height of 700
                // this is the point (10, 690).
                QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, window->height() - 10));
                // `opened` drops as soon as a popup starts to close, so checking right after the
                // press also catches a dialog that is only beginning to go.
                QVERIFY(dialog->property("opened").toBool());
                QVERIFY(dialog->property("visible").toBool());
            }
            click(popupChild(dialog, "cancelButton"));
        }
        // Waits for the exit transition; the checks after it apply to the cancel button and to
        // Escape alike.
        KLARVIS_TRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(m_updates->download()->ready());
        QVERIFY(!m_updates->download()->installing());
        QVERIFY(QFile::exists(package));
        QVERIFY(m_recorder.opened.isEmpty());
        QVERIFY(item("installButton")->property("visible").toBool());

        // The second round shows that cancelling left nothing blocked: the dialog opens again and
        // the confirmation hands over the remembered file.
        click(item("installButton"));
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        click(popupChild(dialog, "confirmButton"));
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_recorder.opened.size(), 1, test::scaledMs(10000));
        QCOMPARE(m_recorder.opened.first(), QUrl::fromLocalFile(package));
    }

    void cancelReturnsToIdle()
    {
        // Slow enough for the Downloading state to be observed and cancelled before the package is
        // complete.
        serve(m_update.package, 200);
        startRun(Offer());
        click(item("downloadButton"));
        KLARVIS_TRY_COMPARE(m_updates->download()->state(), UpdateDownloader::Downloading);
        // While a download runs the banner cannot be dismissed; cancelling is the way out.
        QVERIFY(!item("closeCross")->property("visible").toBool());
        click(item("cancelButton"));
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_updates->download()->state(), UpdateDownloader::Idle, test::scaledMs(5000));
        // The row is that of the untouched offer again, so the download can be started anew, and
        // the cancellation leaves no error text.
        QCOMPARE(look().visible, names("channelDot titleLabel notesLine whatsNewLink downloadButton closeCross"));
        QVERIFY(m_updates->download()->errorText().isEmpty());
    }

    // `refused` separates two kinds of failure: a package that could not be fetched, and one that
    // arrived but did not pass the checks. A signature the server does not deliver counts as the
    // second kind.
    void failureShowsTheErrorAndRetries_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("refused");
        QTest::newRow("package missing") << "missing" << false;
        QTest::newRow("digest differs") << "digest" << true;
        QTest::newRow("not signed") << "unsigned" << true;
    }

    // A failed download offers the browser only when the own download could not fetch the
    // package; a package it refused on its digest or signature is named as refused, with no way
    // to fetch it elsewhere.
    void failureShowsTheErrorAndRetries()
    {
        QFETCH(QString, failure);
        QFETCH(bool, refused);
        ScriptedReply broken;
        if (failure == QLatin1String("missing")) {
            broken.status = 404;
            broken.body = "nicht da";
            m_server->setReply(QStringLiteral("/dl/") + kPackage, broken);
        } else if (failure == QLatin1String("digest")) {
            // Same length as the announced package, so the size gives no reason to reject it and
            // only the digest differs.
            broken.body = randomBytes(m_update.package.size());
            m_server->setReply(QStringLiteral("/dl/") + kPackage, broken);
        } else {
            // The package itself stays good and matches its digest; only the request for its
            // signature is answered with 404.
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"),
                               ScriptedReply::json(404, "{}"));
        }
        startRun(Offer());
        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->failed(), test::scaledMs(20000));
        const QString error = m_updates->download()->errorText();
        QVERIFY(!error.isEmpty());
        // The banner shows the downloader's text unchanged.
        QCOMPARE(item("errorText")->property("text").toString(), error);
        QCOMPARE(m_looks.last().visible,
                 refused ? names("channelDot titleLabel refusedLabel errorText retryButton closeCross")
                         : names("channelDot titleLabel errorText retryButton browserButton closeCross"));
        // In the failed state the dot takes the error colour instead of the channel's.
        QCOMPARE(item("channelDot")->property("color").value<QColor>(), QColor("#E57373"));
        if (refused)
            QCOMPARE(item("refusedLabel")->property("text").toString(), QStringLiteral("Paket abgelehnt"));

        if (refused) {
            // Asked directly, the browser stays shut for a refused package as well.
            QTest::ignoreMessage(QtWarningMsg, "[UpdateBanner] Paket wurde abgelehnt - Browser bleibt zu");
            // Calls the controller without going through a button, so this tests its own refusal
            // and not just the hidden browser button. The announced warning is required: the test
            // fails if it is not printed.
            m_updates->openUpdateDownload();
        } else {
            click(item("browserButton"));
        }
        // A refused package opens nothing; otherwise exactly one address is opened, the package's.
        // Going to the browser leaves the downloader in its failed state.
        QCOMPARE(m_recorder.opened, refused ? QList<QUrl>{} : QList<QUrl>{QUrl(packageUrl())});
        QVERIFY(m_updates->download()->failed());

        // Puts both the package and its signature right, whichever was broken. The retry works on
        // the same offer, without another update check.
        serve(m_update.package);
        click(item("retryButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->ready(), test::scaledMs(20000));
        QCOMPARE(m_looks.last().visible, names("channelDot titleLabel readyText installButton closeCross"));
    }

    // A refusal sticks to the offer: a retry that then fails for another reason (the server answers
    // 500) still names the package as refused, and nothing opens its address in the browser.
    void refusalSticksThroughARetry_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("digest differs") << "digest";
        QTest::newRow("not signed") << "unsigned";
        QTest::newRow("an old release offered as new") << "old release";
    }

    // First produces a refusal in one of three ways, then lets the retry fail for a reason that
    // alone would offer the browser, and expects the refused look both times.
    void refusalSticksThroughARetry()
    {
        QFETCH(QString, failure);
        Offer offer;
        if (failure == QLatin1String("digest")) {
            ScriptedReply other;
            // Keeps the announced size, so the digest is what fails.
            other.body = randomBytes(m_update.package.size());
            m_server->setReply(QStringLiteral("/dl/") + kPackage, other);
        } else if (failure == QLatin1String("unsigned")) {
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"),
                               ScriptedReply::json(404, "{}"));
        } else {
            // An older release with a genuine signature. The offer's digest and size are set to
            // match it while its version stays 1.2.0, so those checks pass and only the version
            // inside the package, 1.0.0, gives it away.
            const QByteArray old = m_update.debianPackage(SignedUpdate::kPackageName, QStringLiteral("1.0.0"), 4096);
            QVERIFY(!old.isEmpty());
            ScriptedReply oldPackage;
            oldPackage.body = old;
            m_server->setReply(QStringLiteral("/dl/") + kPackage, oldPackage);
            ScriptedReply oldSignature;
            // Made with the same CA and signer as the good package, so the signature gives no
            // reason for the refusal.
            oldSignature.body = m_update.signatureOf(old, *m_update.ca, m_update.signer);
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"), oldSignature);
            offer.digest = QString::fromLatin1(QCryptographicHash::hash(old, QCryptographicHash::Sha256).toHex());
            offer.size = old.size();
        }
        startRun(offer);
        const QStringList refusedLook = names("channelDot titleLabel refusedLabel errorText retryButton closeCross");
        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->failed(), test::scaledMs(20000));
        QCOMPARE(look().visible, refusedLook);
        if (failure == QLatin1String("old release"))
            QCOMPARE(item("errorText")->property("text").toString(),
                     QStringLiteral("Das Paket ist nicht das angebotene Update (Version 1.0.0 statt 1.2.0). Die "
                                    "Datei wurde verworfen."));

        // An HTTP 500 on the package is an ordinary fetch failure. On a fresh offer such a failure
        // would show the browser button and no refused label.
        m_server->setReply(QStringLiteral("/dl/") + kPackage, ScriptedReply::json(500, "{}"));
        click(item("retryButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->failed(), test::scaledMs(20000));
        // The text is that of the new failure, so the retry really ran; the label and the absent
        // browser button come from the earlier refusal.
        QVERIFY(m_updates->download()->errorText().contains(QStringLiteral("HTTP 500")));
        QCOMPARE(look().visible, refusedLook);
        QTest::ignoreMessage(QtWarningMsg, "[UpdateBanner] Paket wurde abgelehnt - Browser bleibt zu");
        m_updates->openUpdateDownload();
        QVERIFY(m_recorder.opened.isEmpty());
        // The folder exists but holds nothing: neither the refused file nor a partial one is left
        // behind.
        QVERIFY(QFileInfo(UpdateDownloader::updatesDirPath()).isDir());
        QVERIFY(QDir(UpdateDownloader::updatesDirPath()).isEmpty());
    }

    // An offer without a usable checksum is not fetched by the application at all. The click leads
    // straight to the browser and the downloader stays idle.
    void refusedDownloadGoesToTheBrowser()
    {
        Offer offer;
        offer.validDigest = false;
        startRun(offer);
        click(item("downloadButton"));
        // Compared without waiting, since the address is opened within the click itself.
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl(packageUrl())});
        QCOMPARE(m_updates->download()->state(), UpdateDownloader::Idle);
        // The download button stays beside the notice, and no error or refused label appears, as
        // this is not a failed download.
        QCOMPARE(look().visible,
                 names("channelDot titleLabel notesLine whatsNewLink browserNotice downloadButton closeCross"));
        QCOMPARE(item("browserNotice")->property("text").toString(), m_updates->downloadNotice());
        QVERIFY(item("browserNotice")
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("Das Update wird im Browser")));
    }

    // The notice of a download left to the browser reads whole in every language and window
    // width: it takes more lines where the row leaves it little room, and the band grows with it.
    void browserNoticeIsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        // Row names made without printf-style formatting: GCC at -O3 took the language of such a
        // loop for a possibly null "%s" argument and warned.
        for (const QString& language : languages()) {
            // Five languages at three widths give 15 rows. 768 and 1024 are narrower than the
            // scene's initial 1100, 1366 is wider.
            for (int width : {768, 1024, 1366})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language).arg(width))) << language << width;
        }
    }

    void browserNoticeIsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        Offer offer;
        offer.validDigest = false;
        startRun(offer);
        click(item("downloadButton"));
        LanguageSwitcher switcher(m_engine.get(), nullptr, QStringLiteral("de"));
        // Runs when the test ends early on a failed check too, so later tests still start in
        // German. It is declared after the switcher and therefore runs before the switcher is
        // destroyed.
        const auto backToGerman = qScopeGuard([&switcher] { switcher.apply(QStringLiteral("de")); });
        switcher.apply(language);
        // Changed after the notice is already shown, so the text has to wrap anew and the band to
        // follow.
        m_scene->setProperty("width", width);
        KLARVIS_TRY_COMPARE(banner()->width(), qreal(width));
        auto* notice = qobject_cast<QQuickItem*>(item(QStringLiteral("browserNotice")));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(), m_updates->downloadNotice());
        KLARVIS_TRY_COMPARE(banner()->height(), item("content")->property("implicitHeight").toReal() + 16);
        QVERIFY2(!notice->property("truncated").toBool(),
                 qPrintable(QStringLiteral("\"%1\" cut at %2 px").arg(notice->property("text").toString()).arg(notice->width())));
        // Catches a single word wider than the item, which wrapping cannot shorten. The half pixel
        // allows for fractional text widths.
        QVERIFY(notice->property("contentWidth").toReal() <= notice->width() + 0.5);
        // Every line of it lies inside the band.
        const QRectF area = notice->mapRectToItem(banner(), QRectF(0, 0, notice->width(),
                                                                   notice->property("contentHeight").toReal()));
        // The area is built from contentHeight, the height of the laid-out text, because text may
        // reach beyond its item's own height.
        QVERIFY2(area.top() >= 0 && area.bottom() <= banner()->height() + 0.5,
                 qPrintable(QStringLiteral("%1 .. %2 of %3").arg(area.top()).arg(area.bottom()).arg(banner()->height())));
    }

    // The update services' texts are shown in the language of the moment: a switch after a
    // failed download or a notice shows them in the new language, arguments included.
    void textsFollowALanguageSwitch()
    {
        // A 404 gives an error text with the status number inside, so the translation has to carry
        // an argument along.
        m_server->setReply(QStringLiteral("/dl/") + kPackage, ScriptedReply::json(404, "{}"));
        startRun(Offer());
        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->failed(), test::scaledMs(20000));
        const QString german =
            QStringLiteral("Der Server hat die Datei nicht geliefert (HTTP 404). Bitte später erneut versuchen.");
        QCOMPARE(item("errorText")->property("text").toString(), german);

        {
            // Lives in its own block because it holds the engine of this run, which the second
            // startRun() below replaces.
            LanguageSwitcher switcher(m_engine.get(), nullptr, QStringLiteral("de"));
            switcher.apply(QStringLiteral("en"));
            const QString english =
                QStringLiteral("The server did not deliver the file (HTTP 404). Please try again later.");
            // The label and the downloader's own text are both compared: the translation has to
            // happen in the service's text, not just in the QML.
            QCOMPARE(item("errorText")->property("text").toString(), english);
            QCOMPARE(m_updates->download()->errorText(), english);
            // Also puts the language back before the next run, whose expected texts are German.
            switcher.apply(QStringLiteral("de"));
            QCOMPARE(item("errorText")->property("text").toString(), german);
        }

        // The browser notice, with the download policy's reason inside.
        Offer offer;
        offer.validDigest = false;
        startRun(offer);
        click(item("downloadButton"));
        QCOMPARE(item("browserNotice")->property("text").toString(),
                 QStringLiteral("Das Update wird im Browser geladen (Server hat keine gültige Prüfsumme geliefert)."));
        LanguageSwitcher switcher(m_engine.get(), nullptr, QStringLiteral("de"));
        switcher.apply(QStringLiteral("en"));
        // Both the sentence and the reason in brackets have to change language.
        const QString notice =
            QStringLiteral("The update will be downloaded in your browser (server did not provide a valid checksum).");
        QCOMPARE(item("browserNotice")->property("text").toString(), notice);
        QCOMPARE(m_updates->downloadNotice(), notice);
        // Leaves German in place for the tests that follow.
        switcher.apply(QStringLiteral("de"));
    }

    // Only the exact text "beta" makes a beta look; other case, surrounding blanks or an empty
    // channel give the stable look. The stable button additionally needs a stable version that
    // exists and differs from the offered 1.2.0.
    void channelLook_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("stable");
        QTest::addColumn<bool>("beta");
        QTest::addColumn<bool>("stableButton");
        QTest::newRow("beta, other stable") << "beta"
                                            << "1.1.5" << true << true;
        QTest::newRow("beta, stable is the offer") << "beta"
                                                   << "1.2.0" << true << false;
        QTest::newRow("beta, no stable") << "beta"
                                         << "" << true << false;
        QTest::newRow("Beta in capitals") << "Beta"
                                          << "1.1.5" << false << false;
        QTest::newRow("empty channel") << ""
                                       << "1.1.5" << false << false;
        QTest::newRow("beta with blanks around") << " beta "
                                                 << "1.1.5" << false << false;
    }

    void channelLook()
    {
        QFETCH(QString, channel);
        QFETCH(QString, stable);
        QFETCH(bool, beta);
        QFETCH(bool, stableButton);
        Offer offer;
        offer.channel = channel;
        offer.stableVersion = stable;
        // Without notes there is nothing to preview or open: the spacer fills the row and the
        // what's-new link is gone.
        offer.notes.clear();
        startRun(offer);
        QCOMPARE(item("betaTag")->property("visible").toBool(), beta);
        QCOMPARE(item("stableButton")->property("visible").toBool(), stableButton);
        QVERIFY(item("spacer")->property("visible").toBool());
        QVERIFY(!item("whatsNewLink")->property("visible").toBool());
        QCOMPARE(item("channelDot")->property("color").value<QColor>(), QColor(beta ? "#FFA726" : "#4A9ECA"));
        const QColor fill = banner()->property("color").value<QColor>();
        // The mask removes the alpha byte, so only red, green and blue are compared here; the
        // opacity is checked on its own below.
        QCOMPARE(fill.rgb() & 0xFFFFFF, QColor(beta ? "#FFA726" : "#4A9ECA").rgb() & 0xFFFFFF);
        // Rounded to whole percent because colour channels are stored as integers: 0.12 kept in
        // eight bits is 31/255, about 0.1216, and still gives 12.
        QCOMPARE(qRound(fill.alphaF() * 100), 12);
        if (stableButton) {
            click(item("stableButton"));
            QCOMPARE(m_recorder.opened.size(), 1);
            // The stable button opens the address of latestStable from the reply, not that of the
            // offered package.
            QVERIFY(m_recorder.opened.first().path().endsWith(QStringLiteral("/stable.deb")));
        }
    }

    // A colour set from outside recolours what follows the channel; the band's fill stays the
    // fixed blue of a non-beta update.
    void accentColourFromOutside()
    {
        // Slow, so that the progress bar can be looked at while the download is running.
        serve(m_update.package, 200);
        startRun(Offer());
        const QColor custom(QStringLiteral("#2E7D32"));
        // setProperty() returns false for a property the object does not declare, so this also
        // shows that accentColor exists.
        QVERIFY(banner()->setProperty("accentColor", custom));
        QCOMPARE(banner()->property("channelColor").value<QColor>(), custom);
        // A button has no colour of its own to read; its fill is the colour of its background
        // item.
        const auto fillOf = [this](const QString& name) {
            return item(name)->property("background").value<QQuickItem*>()->property("color").value<QColor>();
        };
        for (const char* name : {"channelDot", "bottomLine", "whatsNewLink"})
            QCOMPARE(item(QString::fromLatin1(name))->property("color").value<QColor>(), custom);
        QCOMPARE(fillOf(QStringLiteral("downloadButton")), custom);
        const QColor fill = banner()->property("color").value<QColor>();
        QCOMPARE(fill.rgb() & 0xFFFFFF, QColor(QStringLiteral("#4A9ECA")).rgb() & 0xFFFFFF);
        QCOMPARE(qRound(fill.alphaF() * 100), 12);

        click(item("downloadButton"));
        KLARVIS_TRY_COMPARE(m_updates->download()->state(), UpdateDownloader::Downloading);
        // The bar's coloured part is its content item, which is read while the download is still
        // active.
        const auto* bar = item("progressBar")->property("contentItem").value<QQuickItem*>();
        QCOMPARE(bar->property("color").value<QColor>(), custom);
        click(item("cancelButton"));
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_updates->download()->state(), UpdateDownloader::Idle, test::scaledMs(5000));
        // Going through a download and back must not let the custom colour into the band's fill.
        QCOMPARE(banner()->property("color").value<QColor>(), fill);
    }

    // A failed download shows the error colour, which may be set as well.
    void errorColourFromOutside()
    {
        m_server->setReply(QStringLiteral("/dl/") + kPackage, ScriptedReply::json(404, "{}"));
        startRun(Offer());
        const QColor custom(QStringLiteral("#AD1457"));
        // Set before anything fails, so the colour has to take effect when the state changes
        // later.
        QVERIFY(banner()->setProperty("errorColor", custom));
        click(item("downloadButton"));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_updates->download()->failed(), test::scaledMs(20000));
        for (const char* name : {"channelDot", "bottomLine", "errorText"})
            QCOMPARE(item(QString::fromLatin1(name))->property("color").value<QColor>(), custom);
        const QColor fill = banner()->property("color").value<QColor>();
        // As with the accent colour, the band's fill keeps its fixed colour, here the default
        // error red, while the dot, the line and the text follow the value set.
        QCOMPARE(fill.rgb() & 0xFFFFFF, QColor(QStringLiteral("#E57373")).rgb() & 0xFFFFFF);
    }

    void dismissSurvivesARestart()
    {
        startRun(Offer());
        QVERIFY(banner()->isVisible());
        click(item("closeCross"));
        QVERIFY(!banner()->isVisible());
        // The banner is hidden at once, but its height is given time to reach zero, so that it
        // ends up taking no room.
        KLARVIS_TRY_COMPARE(banner()->height(), 0.0);

        startRun(Offer());
        QVERIFY(!banner()->isVisible());
        // Not polled: after a restart the dismissed banner must have no height from the start.
        QCOMPARE(banner()->height(), 0.0);

        Offer newer;
        // The dismissal belongs to the version it was made for, so a newer one brings the banner
        // back.
        newer.version = QStringLiteral("1.2.1");
        startRun(newer);
        QVERIFY(banner()->isVisible());
    }

    // Only the version text marks a pre-release, in lower case; the channel does not count.
    void whatsNewBetaRule_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("beta");
        QTest::newRow("beta") << "1.2.0-beta.1" << true;
        QTest::newRow("rc") << "1.2.0-rc2" << true;
        QTest::newRow("RC in capitals") << "1.2.0-RC2" << false;
        QTest::newRow("Beta capitalised") << "1.2.0-Beta" << false;
        QTest::newRow("release") << "1.2.0" << false;
    }

    void whatsNewBetaRule()
    {
        QFETCH(QString, version);
        QFETCH(bool, beta);
        Offer offer;
        offer.version = version;
        // The channel is beta in all rows; the one with the plain version 1.2.0 still expects no
        // beta mark, which shows that the channel is ignored here.
        offer.channel = QStringLiteral("beta");
        startRun(offer);
        QObject* dialog = whatsNew();
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("isBeta").toBool(), beta);
        QCOMPARE(dialog->property("accentColor").value<QColor>(), QColor(beta ? "#FFA726" : "#4A9ECA"));
        QCOMPARE(popupChild(dialog, "betaTag")->property("visible").toBool(), beta);
    }

    // At the window's narrowest, the longest version a service may offer leaves the download
    // button and the close cross on screen; the title gives way only then.
    void longVersionKeepsTheButtonsOnScreen_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "1.2.0" << false;
        // "1.2.0-" has 6 characters, so with 58 more the version is 64 long. The wide letter W
        // makes it take as much room as possible.
        QTest::newRow("longest") << QStringLiteral("1.2.0-") + QString(58, QLatin1Char('W')) << true;
    }

    void longVersionKeepsTheButtonsOnScreen()
    {
        QFETCH(QString, version);
        QFETCH(bool, cut);
        Offer offer;
        offer.version = version;
        // Beta, so that the stable button is in the row as well and the room gets tighter.
        offer.channel = QStringLiteral("beta");
        startRun(offer);
        m_scene->setProperty("width", 1024);
        KLARVIS_TRY_COMPARE(banner()->width(), 1024.0);
        KLARVIS_TRY_COMPARE(banner()->height(), item("content")->property("implicitHeight").toReal() + 16);
        for (const char* name : {"downloadButton", "stableButton", "closeCross"}) {
            auto* button = qobject_cast<QQuickItem*>(item(QLatin1String(name)));
            QVERIFY(button->isVisible());
            const QRectF area = button->mapRectToItem(banner(), button->boundingRect());
            // Both edges are compared in the banner's coordinates; the button's name becomes the
            // failure message.
            QVERIFY2(area.left() >= 0 && area.right() <= banner()->width(), name);
        }
        auto* title = qobject_cast<QQuickItem*>(item(QStringLiteral("titleLabel")));
        QCOMPARE(title->property("truncated").toBool(), cut);
        // Cutting concerns the display only: the label's text still holds the whole version.
        QCOMPARE(title->property("text").toString(), QStringLiteral("Update verfügbar: %1").arg(version));
    }

    // Every version a service offers stands whole in the title wherever the row has room for it,
    // in every language: the title gives way only where the buttons would leave the window.
    void titleIsWholeWhereTheRowHasRoom_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        const QStringList versions = {QStringLiteral("1.1.10"), QStringLiteral("9.9.9-beta.1"),
                                      QStringLiteral("2.0.0-rc.3"), QStringLiteral("1.2.0"),
                                      QStringLiteral("10.11.12-beta.13")};
        for (const QString& version : versions) {
            for (const QString& language : languages()) {
                // Five versions, five languages and three widths make 75 rows.
                for (int width : {768, 1024, 1920})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(version, language).arg(width)))
                        << version << language << width;
            }
        }
    }

    void titleIsWholeWhereTheRowHasRoom()
    {
        QFETCH(QString, version);
        QFETCH(QString, language);
        QFETCH(int, width);
        Offer offer;
        offer.version = version;
        // Versions with a hyphen go out as beta, which adds the beta tag and the stable button and
        // so leaves the title less room.
        offer.channel = version.contains(u'-') ? QStringLiteral("beta") : QStringLiteral("stable");
        startRun(offer);
        LanguageSwitcher switcher(m_engine.get(), nullptr, QStringLiteral("de"));
        const auto backToGerman = qScopeGuard([&switcher] { switcher.apply(QStringLiteral("de")); });
        switcher.apply(language);
        m_scene->setProperty("width", width);
        KLARVIS_TRY_COMPARE(banner()->width(), qreal(width));
        KLARVIS_TRY_COMPARE(banner()->height(), item("content")->property("implicitHeight").toReal() + 16);

        // What the visible items need side by side; the items that share the free width need none.
        auto* content = qobject_cast<QQuickItem*>(item(QStringLiteral("content")));
        // Adds up the width the row needs. For a stable offer with six visible items that is 32
        // here, 12 * 5 = 60 for the gaps, 10 for the dot and 28 for the cross, so 130 plus the
        // natural widths of the title, the link and the download button.
        qreal needed = 20 + 12;
        int shown = 0;
        for (const QString& name : kRowItems) {
            auto* part = qobject_cast<QQuickItem*>(item(name));
            if (!part->isVisible())
                continue;
            ++shown;
            // These items take whatever is left over and can shrink, so they do not count towards
            // the needed width, though the gaps beside them do.
            const bool shares = QStringList{"notesLine", "spacer", "browserNotice"}.contains(name);
            const qreal fixed = name == QLatin1String("closeCross") ? 28 : name == QLatin1String("channelDot") ? 10 : 0;
            needed += shares ? 0 : fixed > 0 ? fixed : part->implicitWidth();
        }
        needed += 12 * (shown - 1);

        // Lets the layout settle first, as `truncated` and the widths below are read once and not
        // polled.
        QTest::qWait(20);
        auto* title = qobject_cast<QQuickItem*>(item(QStringLiteral("titleLabel")));
        QVERIFY(title->property("text").toString().contains(version));
        // Where the row needs more than the window has, the title may be cut, and only the checks
        // on the buttons below apply.
        if (needed <= width) {
            QVERIFY2(!title->property("truncated").toBool(),
                     qPrintable(QStringLiteral("%1 cut at %2 of %3")
                                    .arg(title->property("text").toString())
                                    .arg(title->width())
                                    .arg(title->implicitWidth())));
            QVERIFY(title->width() >= title->implicitWidth());
        }
        // The right edge of the row's content in the banner's coordinates, the limit for the
        // buttons.
        const qreal rowEnd = content->mapToItem(banner(), QPointF(content->width(), 0)).x();
        for (const char* name : {"downloadButton", "stableButton", "closeCross"}) {
            auto* button = qobject_cast<QQuickItem*>(item(QLatin1String(name)));
            if (!button->isVisible())
                continue;
            const QRectF area = button->mapRectToItem(banner(), button->boundingRect());
            QVERIFY2(area.right() <= rowEnd + 0.5, name);
            // A button must neither leave the row nor be squeezed below its natural width; the
            // title is the one to give way.
            const qreal natural = qstrcmp(name, "closeCross") == 0 ? 28 : button->implicitWidth();
            QVERIFY2(area.width() >= natural - 0.5, name);
        }
    }

    // The download button of an offer takes no room while the notes of the installed build are
    // shown, from the first opening on: "Schließen" ends the row.
    void whatsNewInstalledEndsWithClose()
    {
        startRun(Offer());
        QObject* dialog = whatsNew();
        QVERIFY(!m_updates->updateDownloadUrl().isEmpty());
        // Starts with the installed notes, goes to the offer and comes back, so both the first
        // opening and the changes in each direction are covered.
        for (const bool installed : {true, false, true}) {
            dialog->setProperty("showInstalled", installed);
            QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
            KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
            auto* close = qobject_cast<QQuickItem*>(popupChild(dialog, "closeButton"));
            auto* download = qobject_cast<QQuickItem*>(popupChild(dialog, "downloadButton"));
            QCOMPARE(download->isVisible(), !installed);
            QQuickItem* last = installed ? close : download;
            QQuickItem* row = close->parentItem();
            // Measured in the row's own coordinates: the last visible button must end exactly at
            // the row's width, so a hidden download button may not leave a gap behind it.
            KLARVIS_TRY_COMPARE(last->mapRectToItem(row, last->boundingRect()).right(), row->width());
            if (!installed) {
                QCOMPARE(download->x() - close->x() - close->width(), 8.0);
            }
            QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
            // The dialog has to be fully closed before the next pass changes what it shows and
            // opens it again.
            KLARVIS_TRY_VERIFY(!dialog->property("visible").toBool());
        }
    }

    void whatsNewDownloadsTheOffer()
    {
        // Slow enough that the download is still active once the dialog has finished closing.
        serve(m_update.package, 100);
        startRun(Offer());
        QObject* dialog = whatsNew();
        // Selects the notes of the offer; with the installed build's notes the download button
        // would be hidden.
        dialog->setProperty("showInstalled", false);
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(popupChild(dialog, "titleLabel")->property("text").toString(),
                 QStringLiteral("Was ist neu in Version 1.2.0?"));
        QObject* download = popupChild(dialog, "downloadButton");
        QVERIFY(download->property("visible").toBool());
        QCOMPARE(download->property("text").toString(), QStringLiteral("Herunterladen"));
        click(download);
        KLARVIS_TRY_VERIFY(!dialog->property("visible").toBool());
        // The dialog starts the same downloader the banner shows, so its button reports the
        // running download and is disabled against a second start.
        QVERIFY(m_updates->download()->active());
        QCOMPARE(download->property("text").toString(), QStringLiteral("Wird geladen …"));
        QVERIFY(!download->property("enabled").toBool());

        dialog->setProperty("showInstalled", true);
        QVERIFY(!download->property("visible").toBool());
        // Ends the slow download and waits for it, so nothing is still running when cleanup()
        // takes the objects apart.
        m_updates->download()->cancel();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_updates->download()->active(), test::scaledMs(5000));
    }
};

// Supplies main() with an application object and runs the test slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestUpdateBanner)

#include "tst_update_banner.moc"
