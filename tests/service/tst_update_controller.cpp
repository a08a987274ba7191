#include "app/installation_identity.h"
#include "fixtures/test_app.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/url_recorder.h"
#include "service/download_policy.h"
#include "service/release_version.h"
#include "service/service_text.h"
#include "service/support_api_client.h"
#include "service/update_controller.h"
#include "service/update_downloader.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <unistd.h>

using namespace klarvis;
using klarvis::test::ScriptedReply;
using klarvis::test::TestHttpServer;
using klarvis::test::UrlRecorder;

namespace {

const QString kDigest = QStringLiteral("ab").repeated(32);

QByteArray updateReply(bool available, const QString& version, const QString& url, bool beta = false,
                       const QString& digest = kDigest)
{
    QJsonObject latest{{QStringLiteral("version"), version},
                       {QStringLiteral("channel"), beta ? QStringLiteral("beta") : QStringLiteral("stable")},
                       {QStringLiteral("downloadUrl"), url},
                       {QStringLiteral("sha256"), digest},
                       {QStringLiteral("fileSize"), 1234},
                       {QStringLiteral("releaseNotes"), QStringLiteral("## Neu\n- Dinge")}};
    QJsonObject stable{{QStringLiteral("version"), QStringLiteral("1.1.5")},
                       {QStringLiteral("downloadUrl"), QStringLiteral("https://dl.example.org/klarvis/stable.deb")}};
    QJsonObject reply{{QStringLiteral("latest"), latest},
                      {QStringLiteral("latestStable"), stable},
                      {QStringLiteral("updateAvailable"), available},
                      {QStringLiteral("isBetaTester"), beta},
                      {QStringLiteral("bugReportsEnabled"), false},
                      {QStringLiteral("featureRequestsEnabled"), true}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

void writeDismissed(const QString& version)
{
    QSettings state(UpdateController::updateStatePath(), QSettings::IniFormat);
    state.setValue(QStringLiteral("dismissedVersion"), version);
}

} // namespace

class TestUpdateController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<SupportApiClient> m_client;
    InstallationIdentity m_identity;
    std::unique_ptr<UpdateController> m_updates;
    UrlRecorder m_recorder;
    const QString m_packageUrl = QStringLiteral("https://dl.example.org/klarvis/klarVis-1.2.0-linux-x64.deb");

    void answerWith(const QByteArray& body, int status = 200)
    {
        m_server->setReply(QStringLiteral("/api/license/update-info"), ScriptedReply::json(status, body));
    }

    // Triggers the check and waits for its reply to be applied.
    void check()
    {
        QSignalSpy finished(m_client.get(), &SupportApiClient::updateInfoFinished);
        m_updates->triggerUpdateCheck();
        QVERIFY(finished.wait(test::scaledMs(5000)));
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
    }

    void cleanupTestCase()
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
        m_client = std::make_unique<SupportApiClient>();
        m_client->setServerUrl(m_server->baseUrlText());
        ServerConfigData config;
        config.downloadsBaseUrl = QStringLiteral("https://dl.example.org/klarvis");
        config.productCode = QStringLiteral("KLARVIS");
        m_updates = std::make_unique<UpdateController>(m_client.get(), &m_identity, config);
        m_recorder.opened.clear();
        QFile::remove(UpdateController::updateStatePath());
        QDir(UpdateDownloader::updatesDirPath()).removeRecursively();
    }

    void cleanup()
    {
        m_updates.reset();
        m_client.reset();
        m_server.reset();
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("dismissed");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("beta");

        QTest::newRow("offered") << updateReply(true, "1.2.0", m_packageUrl) << "" << true << true << true << false;
        QTest::newRow("not offered") << updateReply(false, "1.1.1", m_packageUrl) << "" << true << false << false
                                     << false;
        QTest::newRow("offered without address")
            << updateReply(true, "1.2.0", "") << "" << true << false << false << false;
        QTest::newRow("dismissed") << updateReply(true, "1.2.0", m_packageUrl) << "1.2.0" << true << true << false
                                   << false;
        QTest::newRow("older version dismissed")
            << updateReply(true, "1.2.1", m_packageUrl) << "1.2.0" << true << true << true << false;
        QTest::newRow("dismissed with a v")
            << updateReply(true, "1.2.0", m_packageUrl) << "v1.2.0" << true << true << true << false;
        QTest::newRow("beta") << updateReply(true, "1.3.0-beta1", m_packageUrl, true) << "" << true << true << true
                              << true;
        QTest::newRow("malformed") << QByteArray("kein JSON") << "" << false << false << false << false;
    }

    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, dismissed);
        QFETCH(bool, applied);
        QFETCH(bool, available);
        QFETCH(bool, banner);
        QFETCH(bool, beta);
        if (!dismissed.isEmpty())
            writeDismissed(dismissed);
        // An installer of an older version lies in the folder: any applied reply removes it.
        const QString old = UpdateDownloader::updatesDirPath() + QStringLiteral("/klarVis-1.0.0-linux-x64.deb");
        test::writeFile(old, "alt");
        answerWith(body);
        QSignalSpy changed(m_updates.get(), &UpdateController::updateInfoChanged);
        QSignalSpy flags(m_updates.get(), &UpdateController::supportServerFlagsChanged);
        check();

        QCOMPARE(changed.size(), applied ? 1 : 0);
        QCOMPARE(flags.size(), applied ? 1 : 0);
        if (applied)
            QCOMPARE(flags.first(), (QList<QVariant>{false, true}));
        QCOMPARE(m_updates->updateAvailable(), available);
        QCOMPARE(m_updates->updateBannerVisible(), banner);
        QCOMPARE(m_updates->isBetaTester(), beta);
        QCOMPARE(QFile::exists(old), !applied);
        if (applied) {
            QCOMPARE(m_updates->latestStableVersion(), QStringLiteral("1.1.5"));
            QCOMPARE(m_updates->updateReleaseNotes(), QStringLiteral("## Neu\n- Dinge"));
        } else {
            QCOMPARE(m_updates->updateVersion(), QString());
        }
        const QJsonObject sent = QJsonDocument::fromJson(m_server->requests().first().body).object();
        QCOMPARE(sent.value(QStringLiteral("productCode")).toString(), QStringLiteral("KLARVIS"));
        QCOMPARE(sent.value(QStringLiteral("platform")).toString(), QStringLiteral("linux-x64"));
    }

    void oneCheckPerRun()
    {
        answerWith("kaputt", 500);
        check();
        m_updates->triggerUpdateCheck();
        answerWith(updateReply(true, "1.2.0", m_packageUrl));
        m_updates->triggerUpdateCheck();
        QTest::qWait(200);
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(!m_updates->updateBannerVisible());
    }

    void dismissingIsRemembered()
    {
        answerWith(updateReply(true, "1.2.0", m_packageUrl));
        check();
        QVERIFY(m_updates->updateBannerVisible());
        QSignalSpy changed(m_updates.get(), &UpdateController::updateInfoChanged);
        m_updates->dismissUpdateBanner();
        QVERIFY(!m_updates->updateBannerVisible());
        QCOMPARE(changed.size(), 1);
        m_updates->dismissUpdateBanner();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(
            QSettings(UpdateController::updateStatePath(), QSettings::IniFormat).value("dismissedVersion").toString(),
            QStringLiteral("1.2.0"));

        // The next run keeps it hidden.
        ServerConfigData config;
        config.downloadsBaseUrl = QStringLiteral("https://dl.example.org/klarvis");
        m_updates = std::make_unique<UpdateController>(m_client.get(), &m_identity, config);
        answerWith(updateReply(true, "1.2.0", m_packageUrl));
        check();
        QVERIFY(m_updates->updateAvailable());
        QVERIFY(!m_updates->updateBannerVisible());
    }

    // The state file made a link to a file of the user's: dismissing writes a file of its own in
    // the link's place and leaves the user's file as it was.
    void dismissingWritesNoLinkedFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link") << "symbolic";
        QTest::newRow("hard link") << "hard";
    }

    void dismissingWritesNoLinkedFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir home;
        const QString notes = home.filePath(QStringLiteral("notes.ini"));
        const QByteArray mine = "[Notizen]\nbank=1234\n";
        test::writeFile(notes, mine);
        const QString state = UpdateController::updateStatePath();
        QDir().mkpath(QFileInfo(state).absolutePath());
        const QByteArray from = QFile::encodeName(notes);
        const QByteArray to = QFile::encodeName(state);
        QVERIFY(kind == QLatin1String("symbolic") ? ::symlink(from.constData(), to.constData()) == 0
                                                  : ::link(from.constData(), to.constData()) == 0);
        // A link is set aside as the link it is, not as an unreadable file.
        if (kind == QLatin1String("symbolic"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^\\[UpdateCheck\\] Verknuepfung auf \"%1\" "
                                                                   "beiseitegelegt: \"%2\\.kaputt\"$")
                                                        .arg(QRegularExpression::escape(notes),
                                                             QRegularExpression::escape(state))));
        answerWith(updateReply(true, "1.2.0", m_packageUrl));
        check();
        m_updates->dismissUpdateBanner();

        QFile kept(notes);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), mine);
        const QFileInfo written(state);
        QVERIFY(written.isFile() && !written.isSymLink());
        QCOMPARE(QSettings(state, QSettings::IniFormat).value("dismissedVersion").toString(), QStringLiteral("1.2.0"));
        QDir folder = written.absoluteDir();
        const QStringList asides =
            folder.entryList({written.fileName() + QStringLiteral(".kaputt*")}, QDir::AllEntries | QDir::System);
        for (const QString& name : asides)
            QVERIFY(folder.remove(name));
    }

    void dismissingDuringADownloadIsIgnored()
    {
        ScriptedReply stall;
        stall.stall = true;
        m_server->setDefaultReply(stall);
        ServerConfigData config;
        config.downloadsBaseUrl = m_server->baseUrlText().replace(QStringLiteral("http:"), QStringLiteral("https:"));
        m_updates = std::make_unique<UpdateController>(m_client.get(), &m_identity, config);
        QUrl url(config.downloadsBaseUrl + QStringLiteral("/klarVis-1.2.0-linux-x64.deb"));
        answerWith(updateReply(true, "1.2.0", url.toString()));
        check();
        m_updates->startUpdateDownload();
        QVERIFY(m_updates->download()->active());
        m_updates->dismissUpdateBanner();
        QVERIFY(m_updates->updateBannerVisible());
        QVERIFY(!QFile::exists(UpdateController::updateStatePath()));
        m_updates->download()->cancel();
    }

    void browserFallback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("opened");

        QTest::newRow("bad digest")
            << m_packageUrl << "123"
            << "Das Update wird im Browser geladen (Server hat keine gültige Prüfsumme geliefert)." << true;
        QTest::newRow("other host")
            << "https://mirror.example.org/klarvis/x.deb" << kDigest
            << "Das Update wird im Browser geladen (Host weicht ab: \"mirror.example.org\" statt \"dl.example.org\")."
            << true;
        // Neither downloaded nor opened: the notice says it was refused, not that a browser loads it.
        QTest::newRow("http is never opened")
            << "http://dl.example.org/klarvis/x.deb" << kDigest
            << "Der Download wurde abgelehnt (nur https erlaubt, Adresse nutzt \"http\")." << false;
        QTest::newRow("file is never opened")
            << "file:///etc/passwd" << kDigest
            << "Der Download wurde abgelehnt (nur https erlaubt, Adresse nutzt \"file\")." << false;
        QTest::newRow("bad digest, http address")
            << "http://dl.example.org/klarvis/x.deb"
            << "123"
            << "Der Download wurde abgelehnt (Server hat keine gültige Prüfsumme geliefert)." << false;
    }

    void browserFallback()
    {
        QFETCH(QString, url);
        QFETCH(QString, digest);
        QFETCH(QString, notice);
        QFETCH(bool, opened);
        answerWith(updateReply(true, "1.2.0", url, false, digest));
        check();
        QSignalSpy noticeChanged(m_updates.get(), &UpdateController::downloadNoticeChanged);
        m_updates->startUpdateDownload();
        QCOMPARE(m_updates->downloadNotice(), notice);
        QCOMPARE(noticeChanged.size(), 1);
        QCOMPARE(m_updates->download()->state(), UpdateDownloader::Idle);
        QCOMPARE(m_recorder.opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
        m_updates->startUpdateDownload();
        QCOMPARE(noticeChanged.size(), 2);
    }

    // The banner speaks the interface's language, the log its own: the reason goes into the log
    // line in German, whatever the window shows.
    void logLineKeepsTheLogsLanguage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("refused")
            << "http://dl.example.org/klarvis/x.deb" << kDigest
            << "Le téléchargement a été refusé (seul https est autorisé"
            << "[UpdateDownload] eigener Download nicht möglich: nur https erlaubt, Adresse nutzt \"http\" - Adresse "
               "wird auch im Browser nicht geöffnet: http://dl.example.org/klarvis/x.deb";
        QTest::newRow("left to the browser")
            << m_packageUrl << "123" << "La mise à jour sera téléchargée dans ton navigateur (le serveur"
            << "[UpdateDownload] eigener Download nicht möglich: Server hat keine gültige Prüfsumme geliefert - "
               "weiche auf den Browser aus";
    }

    void logLineKeepsTheLogsLanguage()
    {
        QFETCH(QString, url);
        QFETCH(QString, digest);
        QFETCH(QString, notice);
        QFETCH(QString, logLine);
        answerWith(updateReply(true, "1.2.0", url, false, digest));
        check();
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(":/i18n/fr.qm")));
        QCoreApplication::installTranslator(&french);
        const auto removeFrench = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logLine));
        m_updates->startUpdateDownload();
        QVERIFY2(m_updates->downloadNotice().startsWith(notice), qPrintable(m_updates->downloadNotice()));
    }

    void browserAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://dl.example.org/seite" << true;
        QTest::newRow("http") << "http://dl.example.org/seite" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "klarvis://x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void browserAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        answerWith(updateReply(true, "1.2.0", url));
        check();
        m_updates->openUpdateDownload();
        QCOMPARE(m_recorder.opened.size(), opened ? 1 : 0);
        m_updates->openStableDownload();
        QCOMPARE(m_recorder.opened.size(), opened ? 2 : 1);
    }

    // An offer of the installed version or an older one is no update, however well it is signed:
    // no banner, nothing downloaded, nothing opened, and the refusal is logged.
    void notNewerOffersAreRefused_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("the installed version") << "1.1.1";
        QTest::newRow("older") << "1.0.9";
        QTest::newRow("older, numbers not text") << "1.1.0";
        QTest::newRow("pre-release of the installed version") << "1.1.1-rc1";
        QTest::newRow("written with a v") << "v1.1.1";
        QTest::newRow("no version at all") << "neueste";
    }

    void notNewerOffersAreRefused()
    {
        QFETCH(QString, version);
        QCOMPARE(m_identity.appVersion(), QStringLiteral("1.1.1"));
        // The package of that version lies ready from an earlier run: it is not taken up either.
        const QString earlier =
            UpdateDownloader::updatesDirPath() + QStringLiteral("/%1").arg(setupFileNameFor(version));
        test::writeFile(earlier, "alt");
        answerWith(updateReply(true, version, m_packageUrl));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[UpdateCheck\\] angebotene Version \"%1\" ist nicht "
                                                               "neuer als die installierte \"1.1.1\" - abgelehnt$")
                                                    .arg(QRegularExpression::escape(version))));
        check();
        QVERIFY(!m_updates->updateAvailable());
        QVERIFY(!m_updates->updateBannerVisible());
        QVERIFY(!QFile::exists(earlier));

        QTest::ignoreMessage(QtWarningMsg, "[UpdateDownload] kein Update angeboten - nichts zu laden");
        m_updates->startUpdateDownload();
        QTest::ignoreMessage(QtWarningMsg, "[UpdateBanner] kein Update angeboten - Browser bleibt zu");
        m_updates->openUpdateDownload();
        QCOMPARE(m_updates->download()->state(), UpdateDownloader::Idle);
        QVERIFY(m_updates->downloadNotice().isEmpty());
        QVERIFY(m_recorder.opened.isEmpty());
        QCOMPARE(m_server->requests().size(), 1);
    }

    // A size beyond any 64-bit integer is implausible: the download is refused before it starts.
    void sizeBeyondAnyIntegerIsImplausible()
    {
        ServerConfigData config;
        config.downloadsBaseUrl = m_server->baseUrlText().replace(QStringLiteral("http:"), QStringLiteral("https:"));
        m_updates = std::make_unique<UpdateController>(m_client.get(), &m_identity, config);
        QJsonObject reply =
            QJsonDocument::fromJson(updateReply(true, "1.2.0", config.downloadsBaseUrl + "/x.deb")).object();
        QJsonObject latest = reply.value("latest").toObject();
        latest.insert("fileSize", 9223372036854775808.0);
        reply.insert("latest", latest);
        answerWith(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        check();
        QVERIFY(m_updates->updateBannerVisible());

        m_updates->startUpdateDownload();
        QCOMPARE(m_updates->download()->state(), UpdateDownloader::Failed);
        QVERIFY2(m_updates->download()->errorText().startsWith(
                     QStringLiteral("Der Server meldet eine unplausible Dateigröße (")),
                 qPrintable(m_updates->download()->errorText()));
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
    }

    // What the banner shows of an offer carries nothing that reorders or breaks its row, and a
    // version longer than any version is no update: the banner's buttons stay on screen.
    void offeredTextsAreShownClean_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("stable");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QString>("shownVersion");
        QTest::addColumn<QString>("shownChannel");
        QTest::addColumn<QString>("shownStable");

        const QString longest = QStringLiteral("1.2.0+") + QString(58, QLatin1Char('A'));
        QTest::newRow("plain") << "1.2.0"
                               << "beta"
                               << "1.1.5" << true << "1.2.0"
                               << "beta"
                               << "1.1.5";
        // The channel is only compared, never shown: it stays as the service sent it, so a channel
        // that merely looks like "beta" is another one.
        QTest::newRow("controls removed")
            << u"\u202E1.2.0\r\n"_qs << u"be\u200Eta\u0000"_qs << u"1.1.5\u2066"_qs << true << "1.2.0"
            << u"be\u200Eta\u0000"_qs << "1.1.5";
        QTest::newRow("channel not trimmed") << "1.2.0"
                                             << " beta\n"
                                             << "1.1.5" << true << "1.2.0"
                                             << " beta\n"
                                             << "1.1.5";
        QTest::newRow("longest version") << longest << "stable"
                                         << "1.1.5" << true << longest << "stable"
                                         << "1.1.5";
        QTest::newRow("longer than a version") << longest + QStringLiteral("A") << "stable"
                                               << "1.1.5" << false << ""
                                               << "stable"
                                               << "1.1.5";
        QTest::newRow("400 KB version") << QStringLiteral("1.2.0+") + QString(400000, QLatin1Char('A')) << "beta"
                                        << QString(400000, QLatin1Char('9')) << false << ""
                                        << "beta"
                                        << "";
    }

    void offeredTextsAreShownClean()
    {
        QFETCH(QString, version);
        QFETCH(QString, channel);
        QFETCH(QString, stable);
        QFETCH(bool, banner);
        QJsonObject reply = QJsonDocument::fromJson(updateReply(true, version, m_packageUrl)).object();
        QJsonObject latest = reply.value("latest").toObject();
        latest.insert("channel", channel);
        // Notes keep their lines: they are Markdown.
        latest.insert("releaseNotes", u"## Neu\u202E\r\n- Dinge\u0007 \u2067mehr\u2069"_qs);
        reply.insert("latest", latest);
        QJsonObject latestStable = reply.value("latestStable").toObject();
        latestStable.insert("version", stable);
        reply.insert("latestStable", latestStable);
        answerWith(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        if (version.size() > ReleaseVersion::kMaxLength)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[UpdateCheck\\] Version von latest unplausibel"));
        if (stable.size() > ReleaseVersion::kMaxLength)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[UpdateCheck\\] Version von latestStable unplausibel"));
        // The log line of the reply stays one line, whatever the service sent.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[UpdateCheck\\] latest=[^\\n]*bannerVisible= \\S+$"));
        check();
        QCOMPARE(m_updates->updateAvailable(), banner);
        QCOMPARE(m_updates->updateBannerVisible(), banner);
        QTEST(m_updates->updateVersion(), "shownVersion");
        QTEST(m_updates->updateChannel(), "shownChannel");
        QTEST(m_updates->latestStableVersion(), "shownStable");
        QCOMPARE(m_updates->updateReleaseNotes(), u"## Neu\r\n- Dinge mehr"_qs);
    }

    // An address the service made as long as it likes reaches the banner's notice and error
    // line cut short.
    void refusalsOfALongAddressAreCut()
    {
        const QString url = QString(1000, QLatin1Char('z')) + QStringLiteral("://dl.example.org/klarvis/x.deb");
        answerWith(updateReply(true, "1.2.0", url));
        check();
        QVERIFY(m_updates->updateBannerVisible());
        m_updates->startUpdateDownload();
        const QString notice = m_updates->downloadNotice();
        QCOMPARE(notice.size(), servicetext::kMaxShownLength);
        // Not an address the browser is given either: the notice says the download was refused.
        QVERIFY(notice.startsWith(QStringLiteral("Der Download wurde abgelehnt (")));
        QVERIFY(notice.endsWith(QChar(0x2026)));

        m_updates->download()->start(QUrl(url), kDigest, 1234, QStringLiteral("1.2.0"));
        QCOMPARE(m_updates->download()->state(), UpdateDownloader::Failed);
        const QString error = m_updates->download()->errorText();
        QCOMPARE(error.size(), servicetext::kMaxShownLength);
        QVERIFY(error.endsWith(QChar(0x2026)));
    }

    // A proxy variable whose password the user did not percent-encode: libcurl quotes it whole
    // in its reason, and the banner's error line shows the reason.
    void proxyPasswordNeverReachesTheBanner()
    {
        const auto restore = qScopeGuard([] { qunsetenv("https_proxy"); });
        qputenv("https_proxy", "http://alice:Pr0x#yS3cret@127.0.0.1:9");
        answerWith(updateReply(true, "1.2.0", m_packageUrl));
        check();
        m_updates->startUpdateDownload();
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_updates->download()->state(), UpdateDownloader::Failed,
                                         test::scaledMs(10000));
        const QString error = m_updates->download()->errorText();
        QVERIFY2(error.contains(QLatin1String("'http://127.0.0.1:9'")), qPrintable(error));
        for (const char* secret : {"alice", "Pr0x", "yS3cret"})
            QVERIFY2(!error.contains(QLatin1String(secret)), qPrintable(error));
    }

    void installedReleaseNotes()
    {
        const QString notes = m_updates->installedReleaseNotes();
        QVERIFY(notes.startsWith(QLatin1String("# ")));
        QVERIFY(notes.contains(QStringLiteral("## Version 1.1.1")));
        QCOMPARE(m_updates->installedReleaseNotes(), notes);
    }
};

QTEST_MAIN(TestUpdateController)
#include "tst_update_controller.moc"
