#include "fixtures/file_size_limit.h"
#include "fixtures/handmade_package.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/signed_update.h"
#include "fixtures/test_app.h"
#include "fixtures/test_bytes.h"
#include "fixtures/test_http_proxy.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/url_recorder.h"
#include "service/download_policy.h"
#include "service/update_downloader.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

using namespace klarvis;
using klarvis::test::randomBytes;
using klarvis::test::readFile;
using klarvis::test::ScriptedReply;
using klarvis::test::SignedUpdate;
using klarvis::test::TestHttpServer;
using klarvis::test::TestSigningAuthority;
using klarvis::test::UrlRecorder;

namespace {

const QString kSigner = QStringLiteral("Orvantis Code Signing");
const QString kVersion = QStringLiteral("1.2.0");
const QString kPackage = QStringLiteral("klarVis-1.2.0-linux-x64.deb");
constexpr int kPayloadSize = 300 * 1024;

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The log's lines while it lives; Qt Test's own handler still sees them, for ignoreMessage.
class LogLines
{
public:
    LogLines()
    {
        s_lines.clear();
        s_types.clear();
        s_previous = qInstallMessageHandler(&LogLines::take);
    }
    ~LogLines()
    {
        qInstallMessageHandler(s_previous);
    }
    bool has(const QString& pattern) const
    {
        return !s_lines.filter(QRegularExpression(pattern)).isEmpty();
    }
    // A line of that pattern at that level.
    bool has(const QString& pattern, QtMsgType type) const
    {
        const QRegularExpression expression(pattern);
        for (qsizetype i = 0; i < s_lines.size(); ++i) {
            if (s_types.at(i) == type && expression.match(s_lines.at(i)).hasMatch())
                return true;
        }
        return false;
    }
    QString all() const
    {
        return s_lines.join(QLatin1Char('\n'));
    }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_lines << text;
        s_types << type;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QList<QtMsgType> s_types;
    static inline QtMessageHandler s_previous = nullptr;
};

// Every entry of the updates folder (temporary save files included).
QStringList updatesFolder()
{
    return QDir(UpdateDownloader::updatesDirPath()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestUpdateDownloader : public QObject
{
    Q_OBJECT

private:
    SignedUpdate m_update;
    std::unique_ptr<TestSigningAuthority> m_otherCa;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<UpdateDownloader> m_downloader;
    UrlRecorder m_recorder;

    QUrl packageUrl(const QString& name = kPackage) const
    {
        QUrl url = m_server->baseUrl();
        url.setPath(QStringLiteral("/dl/") + name);
        return url;
    }

    void makeDownloader()
    {
        ServerConfigData config;
        config.downloadsBaseUrl = m_server->baseUrlText() + QStringLiteral("/dl");
        m_downloader = std::make_unique<UpdateDownloader>(config);
        m_downloader->setSignatureTrust(kSigner, m_update.ca->certificatePem());
        m_downloader->setTransferTimeout(test::scaledMs(1000));
    }

    void serve(const QByteArray& package, const QByteArray& signature, const QString& name = kPackage)
    {
        ScriptedReply packageReply;
        packageReply.body = package;
        m_server->setReply(QStringLiteral("/dl/") + name, packageReply);
        ScriptedReply signatureReply;
        signatureReply.body = signature;
        m_server->setReply(QStringLiteral("/dl/") + name + QStringLiteral(".p7s"), signatureReply);
    }

    // A verified package of kVersion as an earlier run left it.
    void leaveEarlierDownload(const QByteArray& package, const QByteArray& signature, const QString& name = kPackage)
    {
        const QString path = QDir(UpdateDownloader::updatesDirPath()).filePath(name);
        test::writeFile(path, package);
        test::writeFile(path + QStringLiteral(".p7s"), signature);
    }

    void waitUntilSettled()
    {
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_downloader->active(), test::scaledMs(15000));
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QVERIFY(m_update.create(kPayloadSize));
        m_otherCa = std::make_unique<TestSigningAuthority>(QStringLiteral("Other CA"));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_recorder, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start(m_update.tls));
        makeDownloader();
        m_recorder.opened.clear();
        QDir(UpdateDownloader::updatesDirPath()).removeRecursively();
    }

    void cleanup()
    {
        m_downloader.reset();
        m_server.reset();
    }

    void downloadsVerifiesAndHandsOver()
    {
        serve(m_update.package, m_update.signature);
        QSignalSpy progress(m_downloader.get(), &UpdateDownloader::progressChanged);
        m_downloader->start(packageUrl(), sha256(m_update.package).toUpper(), m_update.package.size(), kVersion);
        QCOMPARE(m_downloader->state(), UpdateDownloader::Downloading);
        QCOMPARE(m_downloader->version(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->errorText(), QString());
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        QVERIFY(progress.size() >= 2);
        QCOMPARE(m_downloader->progressPercent(), 100);

        const QString path = m_downloader->filePath();
        QCOMPARE(QFileInfo(path).fileName(), kPackage);
        QCOMPARE(readFile(path), m_update.package);
        QCOMPARE(readFile(path + QStringLiteral(".p7s")), m_update.signature);
        QCOMPARE(QFileInfo(UpdateDownloader::updatesDirPath()).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().at(1).path, QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"));
        for (const auto& request : m_server->requests())
            QVERIFY(request.header("User-Agent").startsWith("klarVis/"));

        m_downloader->installAndQuit();
        QVERIFY(m_downloader->installing());
        m_downloader->installAndQuit(); // handing over already: refused
        KLARVIS_TRY_COMPARE(m_recorder.opened.size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_recorder.opened.size(), 1);
        QCOMPARE(m_recorder.opened.first(), QUrl::fromLocalFile(path));
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        QVERIFY(m_downloader->installing());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("errorText"); // a prefix
        // The package itself was refused: nothing may offer it another way.
        QTest::addColumn<bool>("packageRefused");

        QTest::newRow("tampered package")
            << "tampered"
            << "Die Signatur der geladenen Datei ist nicht in Ordnung (Signatur passt nicht zum Inhalt der Datei)."
            << true;
        QTest::newRow("unsigned") << "unsigned"
                                  << "Die Signatur der geladenen Datei ist nicht in Ordnung (Datei ist nicht signiert)."
                                  << true;
        QTest::newRow("other certificate") << "other certificate"
                                           << "Die Signatur der geladenen Datei ist nicht in Ordnung (Zertifikatskette "
                                              "endet nicht bei einer vertrauten Stelle)."
                                           << true;
        QTest::newRow("expired certificate")
            << "expired"
            << "Die Signatur der geladenen Datei ist nicht in Ordnung (Zertifikat ist abgelaufen)." << true;
        QTest::newRow("wrong signer name")
            << "wrong signer"
            << "Die Signatur der geladenen Datei ist nicht in Ordnung (signiert von \"Fremde Firma\"" << true;
        QTest::newRow("signature too large")
            << "huge signature"
            << "Die Signatur der geladenen Datei ist nicht in Ordnung (Signaturdatei ist zu groß)." << true;
        QTest::newRow("endless signature error page")
            << "endless signature page"
            << "Die Signatur der geladenen Datei ist nicht in Ordnung (Datei ist nicht signiert)." << true;
        QTest::newRow("oversize") << "oversize"
                                  << "Der Download ist größer als vom Server angekündigt." << false;
        // A length above the offer is refused with the head, before any of the body is read.
        QTest::newRow("announced length above the offer")
            << "long head"
            << "Der Download ist größer als vom Server angekündigt." << false;
        QTest::newRow("undersize") << "undersize"
                                   << "Der Download ist unvollständig (" << false;
        QTest::newRow("wrong digest")
            << "wrong digest"
            << "Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein." << true;
        QTest::newRow("off host") << "off host"
                                  << "Der Download wurde abgelehnt: Host weicht ab" << false;
        QTest::newRow("off path") << "off path"
                                  << "Der Download wurde abgelehnt: Pfad liegt außerhalb von \"/dl\"." << false;
        QTest::newRow("http") << "http"
                              << "Der Download wurde abgelehnt: nur https erlaubt, Adresse nutzt \"http\"." << false;
        QTest::newRow("user info") << "user info"
                                   << "Der Download wurde abgelehnt: Adresse enthält Benutzerangaben." << false;
        QTest::newRow("redirect to another host")
            << "redirect"
            << "Die Umleitung des Servers wurde abgelehnt: Host weicht ab" << false;
        QTest::newRow("signature redirect to another host")
            << "signature redirect"
            << "Die Umleitung des Servers wurde abgelehnt: Host weicht ab" << false;
        QTest::newRow("stall") << "stall"
                               << "Der Download ist fehlgeschlagen: " << false;
        // A proxy that refuses the sign-in, with its page or a body that never ends: named as the
        // proxy's, and the download (on the GUI thread) does not wait for the body's end.
        for (const char* body : {"page", "chunks", "gigabyte"}) {
            QTest::addRow("proxy refuses the sign-in, %s", body)
                << QStringLiteral("proxy 407 ") + QLatin1String(body)
                << "Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys." << false;
        }
        QTest::newRow("server error") << "http 503"
                                      << "Der Server hat die Datei nicht geliefert (HTTP 503)." << false;
        // An error page is only counted, and cut off at its bound, whatever size was announced.
        QTest::newRow("endless error page") << "endless page"
                                            << "Der Server hat die Datei nicht geliefert (HTTP 404)." << false;
        QTest::newRow("unusable version") << "version"
                                          << "Die Versionsangabe des Servers ist unbrauchbar." << false;
        QTest::newRow("implausible size") << "size"
                                          << "Der Server meldet eine unplausible Dateigröße (" << false;
        QTest::newRow("the installed version")
            << "1.1.1"
            << "Die angebotene Version 1.1.1 ist nicht neuer als die installierte Version 1.1.1." << true;
        QTest::newRow("an older version")
            << "1.0.0"
            << "Die angebotene Version 1.0.0 ist nicht neuer als die installierte Version 1.1.1." << true;
        QTest::newRow("a pre-release of the installed version")
            << "1.1.1-rc1"
            << "Die angebotene Version 1.1.1-rc1 ist nicht neuer als die installierte Version 1.1.1." << true;
    }

    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, errorText);
        QFETCH(bool, packageRefused);

        QByteArray package = m_update.package;
        QByteArray signature = m_update.signature;
        QString digest = sha256(m_update.package);
        qint64 size = m_update.package.size();
        QUrl url = packageUrl();
        QString version = kVersion;
        if (kind == QLatin1String("tampered")) {
            package[1000] = static_cast<char>(package[1000] ^ 1);
            digest = sha256(package);
        } else if (kind == QLatin1String("unsigned")) {
            signature.clear();
        } else if (kind == QLatin1String("other certificate")) {
            signature = m_update.signatureOf(package, *m_otherCa, m_otherCa->issue(kSigner));
        } else if (kind == QLatin1String("expired")) {
            signature = m_update.signatureOf(package, *m_update.ca,
                                             m_update.ca->issue(kSigner, TestSigningAuthority::Validity::Expired));
        } else if (kind == QLatin1String("wrong signer")) {
            signature = m_update.signatureOf(package, *m_update.ca, m_update.ca->issue(QStringLiteral("Fremde Firma")));
        } else if (kind == QLatin1String("huge signature")) {
            signature = randomBytes(UpdateDownloader::kMaxSignatureSize + 1);
        } else if (kind == QLatin1String("oversize")) {
            size -= 1;
        } else if (kind == QLatin1String("undersize")) {
            size += 1;
        } else if (kind == QLatin1String("wrong digest")) {
            digest = sha256("anders");
        } else if (kind == QLatin1String("off host")) {
            url.setHost(QStringLiteral("localhost"));
        } else if (kind == QLatin1String("off path")) {
            url.setPath(QStringLiteral("/other/") + kPackage);
        } else if (kind == QLatin1String("http")) {
            url.setScheme(QStringLiteral("http"));
        } else if (kind == QLatin1String("user info")) {
            url.setUserName(QStringLiteral("jemand"));
        } else if (kind == QLatin1String("version")) {
            version = QStringLiteral(" / ");
        } else if (kind == QLatin1String("size")) {
            size = UpdateDownloader::kMaxFileSize + 1;
        } else if (kind.front().isDigit()) {
            version = kind;
        }
        serve(package, signature);
        if (kind == QLatin1String("unsigned"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"),
                               ScriptedReply::json(404, "{}"));
        QUrl elsewhere = packageUrl();
        elsewhere.setHost(QStringLiteral("localhost"));
        ScriptedReply redirect;
        redirect.redirectTo = elsewhere;
        if (kind == QLatin1String("redirect"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage, redirect);
        if (kind == QLatin1String("signature redirect"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"), redirect);
        if (kind == QLatin1String("stall")) {
            ScriptedReply stall;
            stall.stall = true;
            m_server->setReply(QStringLiteral("/dl/") + kPackage, stall);
        }
        if (kind == QLatin1String("long head")) {
            ScriptedReply longHead;
            longHead.headers.append({"Content-Length", QByteArray::number(size + 1024 * 1024)});
            longHead.body = randomBytes(64 * 1024);
            longHead.endless = true;
            longHead.trickleMs = 10;
            m_server->setReply(QStringLiteral("/dl/") + kPackage, longHead);
        }
        if (kind == QLatin1String("http 503"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage, ScriptedReply::json(503, "{}"));
        ScriptedReply endlessPage;
        endlessPage.status = 404;
        endlessPage.endless = true;
        if (kind == QLatin1String("endless page"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage, endlessPage);
        if (kind == QLatin1String("endless signature page"))
            m_server->setReply(QStringLiteral("/dl/") + kPackage + QStringLiteral(".p7s"), endlessPage);

        test::TestHttpProxy proxy;
        const auto restore = qScopeGuard([] { qunsetenv("https_proxy"); });
        if (kind.startsWith(QLatin1String("proxy 407 "))) {
            QVERIFY(proxy.start());
            proxy.setEndlessRefusal(kind.endsWith(QLatin1String("page")) ? test::TestHttpProxy::EndlessRefusal::Page
                                        : kind.endsWith(QLatin1String("chunks"))
                                        ? test::TestHttpProxy::EndlessRefusal::Chunked
                                        : test::TestHttpProxy::EndlessRefusal::Announced);
            qputenv("https_proxy", proxy.address());
        }

        const LogLines log;
        m_downloader->start(url, digest, size, version);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QVERIFY2(m_downloader->errorText().startsWith(errorText), qPrintable(m_downloader->errorText()));
        // A refused signature is logged in the log's own words, its reason between them (a
        // signature too large to fetch is a failed download, logged as such).
        const QString signatureRefusal = QStringLiteral("Die Signatur der geladenen Datei ist nicht in Ordnung (");
        if (errorText.startsWith(signatureRefusal) && kind != QLatin1String("huge signature")) {
            const QString reason = errorText.mid(signatureRefusal.size()).section(QLatin1Char(')'), 0, 0);
            QVERIFY2(log.has(QStringLiteral("^\\[UpdateDownload\\] Signatur abgelehnt: %1.* - Datei geloescht$")
                                 .arg(QRegularExpression::escape(reason))),
                     qPrintable(log.all()));
        }
        QVERIFY(!proxy.refusalRanOut());
        QCOMPARE(m_downloader->packageRefused(), packageRefused);
        if (kind == QLatin1String("long head"))
            QCOMPARE(m_downloader->bytesReceived(), 0);
        QVERIFY2(updatesFolder().isEmpty(), qPrintable(updatesFolder().join(QLatin1Char(' '))));
        // A refused redirect target never receives a request.
        for (const auto& request : m_server->requests())
            QVERIFY(request.header("Host").startsWith("127.0.0.1"));
        if (kind.front().isDigit())
            QVERIFY(m_server->requests().isEmpty());
        QSignalSpy errorChanged(m_downloader.get(), &UpdateDownloader::errorTextChanged);
        m_downloader->reset();
        QVERIFY(!m_downloader->packageRefused());
        QCOMPARE(errorChanged.size(), 1);
    }

    // A genuinely signed package is taken only when it says it is the offered version of this
    // application: the signature tells who made a package, not which release it is.
    void refusesAPackageThatIsNotTheOffer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inside"); // the version the package carries; empty: no package at all
        QTest::addColumn<bool>("earlier");   // left by an earlier run instead of downloaded
        QTest::addColumn<bool>("renamed");   // a member renamed to "control" follows, saying klarvis 0.1
        QTest::addColumn<QString>("reason"); // empty: the offer
        QTest::newRow("the offered package") << "klarvis"
                                             << "9.9.9" << false << false << "";
        QTest::newRow("an old release offered as new") << "klarvis"
                                                       << "1.0.0" << false << false << "Version 1.0.0 statt 9.9.9";
        QTest::newRow("another package") << "klarvis-hostile"
                                         << "9.9.9" << false << false << "Paket \"klarvis-hostile\" statt \"klarvis\"";
        QTest::newRow("signed bytes that are no package") << ""
                                                          << "" << false << false << "Paketangaben nicht lesbar";
        // dpkg reads the renamed member: it would put 0.1 over the installed version.
        QTest::newRow("a control file renamed by a global header")
            << "klarvis"
            << "9.9.9" << false << true << "Paketangaben nicht lesbar";
        QTest::newRow("the offered package from an earlier run") << "klarvis"
                                                                 << "9.9.9" << true << false << "";
        QTest::newRow("an old release left as the offer") << "klarvis"
                                                          << "1.0.0" << true << false << "Version 1.0.0 statt 9.9.9";
        QTest::newRow("another package left as the offer")
            << "klarvis-hostile"
            << "9.9.9" << true << false << "Paket \"klarvis-hostile\" statt \"klarvis\"";
        QTest::newRow("a renamed control file left as the offer")
            << "klarvis"
            << "9.9.9" << true << true << "Paketangaben nicht lesbar";
    }

    void refusesAPackageThatIsNotTheOffer()
    {
        QFETCH(QString, name);
        QFETCH(QString, inside);
        QFETCH(bool, earlier);
        QFETCH(bool, renamed);
        QFETCH(QString, reason);
        const QString offered = QStringLiteral("9.9.9");
        const QString fileName = setupFileNameFor(offered);
        QByteArray package;
        if (renamed) {
            package = test::handmadePackage([&](const auto& add) {
                add({"./", {}, {}, '5'});
                add({"./control", QStringLiteral("Package: %1\nVersion: %2\n").arg(name, inside).toUtf8(), {}});
                add({"pax_global_header", test::paxRecords({{"path", "control"}}), {}, 'g'});
                add({"./foo", "Package: klarvis\nVersion: 0.1\n", {}});
            });
        } else {
            package = inside.isEmpty() ? randomBytes(64 * 1024) : m_update.debianPackage(name, inside, 64 * 1024);
        }
        QVERIFY(!package.isEmpty());
        const QByteArray signature = m_update.signatureOf(package, *m_update.ca, m_update.signer);
        QVERIFY(!signature.isEmpty());
        if (earlier) {
            leaveEarlierDownload(package, signature, fileName);
            m_downloader->prepareFor(offered, sha256(package), package.size());
        } else {
            serve(package, signature, fileName);
            m_downloader->start(packageUrl(fileName), sha256(package), package.size(), offered);
        }
        waitUntilSettled();

        if (reason.isEmpty()) {
            QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
            m_downloader->installAndQuit();
            KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_recorder.opened.size(), 1, test::scaledMs(10000));
            QCOMPARE(m_recorder.opened.first(), QUrl::fromLocalFile(m_downloader->filePath()));
            return;
        }
        if (earlier) {
            // Not taken up and gone; a download of the offer would follow.
            QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        } else {
            QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
            QCOMPARE(m_downloader->errorText(),
                     QStringLiteral("Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen.")
                         .arg(reason));
            QVERIFY(m_downloader->packageRefused());
            QVERIFY(m_downloader->isRefusedOffer(offered, sha256(package)));
        }
        QVERIFY2(updatesFolder().isEmpty(), qPrintable(updatesFolder().join(QLatin1Char(' '))));
        m_downloader->installAndQuit();
        QVERIFY(!m_downloader->installing());
        QVERIFY(m_recorder.opened.isEmpty());
    }

    // A refused package stays refused for its offer (version and digest): a retry that meets a
    // server error still names it so. Another digest is another offer.
    void refusalSticksToItsOffer()
    {
        const QString offeredDigest = sha256(m_update.package);
        serve(randomBytes(m_update.package.size()), m_update.signature);
        m_downloader->start(packageUrl(), offeredDigest, m_update.package.size(), kVersion);
        waitUntilSettled();
        QVERIFY(m_downloader->packageRefused());

        m_downloader->reset();
        m_server->setReply(QStringLiteral("/dl/") + kPackage, ScriptedReply::json(500, "{}"));
        m_downloader->start(packageUrl(), offeredDigest.toUpper(), m_update.package.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->errorText(),
                 QStringLiteral("Der Server hat die Datei nicht geliefert (HTTP 500). Bitte später erneut versuchen."));
        QVERIFY(m_downloader->packageRefused());
        QVERIFY(m_downloader->isRefusedOffer(kVersion, QStringLiteral(" ") + offeredDigest.toUpper()));
        QVERIFY(m_downloader->isRefusedAddress(packageUrl()));
        QVERIFY(!m_downloader->isRefusedOffer(QStringLiteral("1.2.1"), offeredDigest));

        const QByteArray rebuilt = m_update.debianPackage(SignedUpdate::kPackageName, kVersion, 4096);
        QVERIFY(!m_downloader->isRefusedOffer(kVersion, sha256(rebuilt)));
        serve(rebuilt, m_update.signatureOf(rebuilt, *m_update.ca, m_update.signer));
        m_downloader->reset();
        m_downloader->start(packageUrl(), sha256(rebuilt), rebuilt.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        QVERIFY(!m_downloader->packageRefused());
    }

    // A disk that fills during the download: the error names the system's reason.
    void fullDiskNamesTheReason()
    {
        serve(m_update.package, m_update.signature);
        {
            // Not a multiple of any block size, so the last write is a partial one.
            const test::FileSizeLimit fullDisk(64 * 1024 + 1000);
            m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
            waitUntilSettled();
        }
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QCOMPARE(m_downloader->errorText(),
                 QStringLiteral("Die Datei ließ sich nicht schreiben: Die Datei wird größer, als das System erlaubt"));
        // In the interface's language, not in the system's.
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(":/i18n/fr.qm")));
        QCoreApplication::installTranslator(&french);
        const QString shown = m_downloader->errorText();
        QCoreApplication::removeTranslator(&french);
        QCOMPARE(shown, QStringLiteral("Le fichier n'a pas pu être écrit : Le fichier deviendrait plus grand que ce que le "
                                       "système permet"));
        QVERIFY2(updatesFolder().isEmpty(), qPrintable(updatesFolder().join(QLatin1Char(' '))));
    }

    // A verified package of a version that is not newer than the installed one lies in the
    // folder: it is neither taken up nor installed.
    void olderPackageIsNotTakenUp()
    {
        const QString older = QStringLiteral("1.0.0");
        const QString path = QDir(UpdateDownloader::updatesDirPath()).filePath(setupFileNameFor(older));
        test::writeFile(path, m_update.package);
        test::writeFile(path + QStringLiteral(".p7s"), m_update.signature);
        QTest::ignoreMessage(QtWarningMsg,
                             "[UpdateDownload] Version \"1.0.0\" ist nicht neuer als die installierte "
                             "\"1.1.1\" - nicht uebernommen");
        m_downloader->prepareFor(older, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        m_downloader->installAndQuit();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        QVERIFY(m_recorder.opened.isEmpty());
    }

    void cancelHalfway()
    {
        ScriptedReply slow;
        slow.body = m_update.package;
        slow.trickleMs = 10;
        slow.trickleBytes = 4096;
        m_server->setReply(QStringLiteral("/dl/") + kPackage, slow);
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_downloader->bytesReceived() > 20000, test::scaledMs(10000));
        QSignalSpy errors(m_downloader.get(), &UpdateDownloader::errorTextChanged);
        m_downloader->cancel();
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        QCOMPARE(m_downloader->bytesReceived(), 0);
        QCOMPARE(errors.size(), 0);
        QVERIFY(updatesFolder().isEmpty());
        // Nothing goes on reading for a download given up.
        KLARVIS_TRY_COMPARE(m_server->openConnections(), 0);
    }

    void adoptsAndCleansUp_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("adopted");
        // How the log says what went (the older package goes in every case): a package that
        // failed its check is a warning that says what was wrong with it.
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("warning");
        QTest::newRow("verified package")
            << "good" << true << "altes Setup geloescht: klarVis-1\\.1\\.0-linux-x64\\.deb$" << false;
        QTest::newRow("tampered package") << "tampered" << false
                                          << "vorhandene Datei hatte die falsche Pruefsumme, geloescht: berechnet "
                                             "[0-9a-f]{64}, erwartet [0-9a-f]{64} - "
                                             "klarVis-1\\.2\\.0-linux-x64\\.deb$"
                                          << true;
        QTest::newRow("signature missing") << "unsigned" << false
                                           << "vorhandene Datei mit ungueltiger Signatur geloescht: Datei ist nicht "
                                              "signiert - klarVis-1\\.2\\.0-linux-x64\\.deb$"
                                           << true;
        QTest::newRow("wrong size") << "short" << false
                                    << "vorhandene Datei hatte die falsche Groesse, geloescht: klarVis-1\\.2\\.0"
                                    << false;
        QTest::newRow("other signer")
            << "other signer" << false
            << "vorhandene Datei mit ungueltiger Signatur geloescht: signiert von \"Fremde Firma\", erwartet wird "
               "\"Orvantis Code Signing\" - klarVis-1\\.2\\.0-linux-x64\\.deb$"
            << true;
    }

    void adoptsAndCleansUp()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, adopted);
        QFETCH(QString, logLine);
        QFETCH(bool, warning);
        QByteArray package = m_update.package;
        QByteArray signature = m_update.signature;
        if (earlier == QLatin1String("tampered"))
            package[5] = static_cast<char>(package[5] ^ 1);
        if (earlier == QLatin1String("short"))
            package.chop(1);
        if (earlier == QLatin1String("other signer"))
            signature = m_update.signatureOf(package, *m_update.ca, m_update.ca->issue(QStringLiteral("Fremde Firma")));
        leaveEarlierDownload(package, signature);
        if (earlier == QLatin1String("unsigned"))
            QFile::remove(QDir(UpdateDownloader::updatesDirPath()).filePath(kPackage + QStringLiteral(".p7s")));
        const QString updates = UpdateDownloader::updatesDirPath();
        test::writeFile(updates + QStringLiteral("/klarVis-1.1.0-linux-x64.deb"), "alt");
        test::writeFile(updates + QStringLiteral("/klarVis-1.1.0-linux-x64.deb.p7s"), "alt");
        test::writeFile(updates + QStringLiteral("/notizen.txt"), "bleibt");

        const LogLines log;
        m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), adopted ? UpdateDownloader::Ready : UpdateDownloader::Idle);
        QVERIFY2(log.has(QStringLiteral("^\\[UpdateDownload\\] ") + logLine, warning ? QtWarningMsg : QtInfoMsg),
                 qPrintable(log.all()));
        QStringList expected{QStringLiteral("notizen.txt")};
        if (adopted) {
            expected << kPackage << kPackage + QStringLiteral(".p7s");
            QCOMPARE(m_downloader->version(), kVersion);
            QCOMPARE(m_downloader->bytesReceived(), m_update.package.size());
            QCOMPARE(m_downloader->bytesTotal(), m_update.package.size());
        }
        QStringList present = updatesFolder();
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);

        // A start then needs no request when the package is already here.
        serve(m_update.package, m_update.signature);
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        QCOMPARE(m_server->requests().size(), adopted ? 0 : 2);
    }

    void discardAll()
    {
        leaveEarlierDownload(m_update.package, m_update.signature);
        m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        {
            const LogLines log;
            m_downloader->discardAll();
            QVERIFY2(log.has(QStringLiteral("^\\[UpdateDownload\\] kein Update noetig, Setup geloescht: %1$")
                                 .arg(QRegularExpression::escape(kPackage))),
                     qPrintable(log.all()));
        }
        QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        QCOMPARE(m_downloader->filePath(), QString());
        QCOMPARE(m_downloader->version(), QString());
        QVERIFY(updatesFolder().isEmpty());

        // In Failed the files go, the failure stays.
        m_downloader->start(packageUrl(), QStringLiteral("kaputt"), 1, kVersion);
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        leaveEarlierDownload(m_update.package, m_update.signature);
        m_downloader->discardAll();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QVERIFY(!m_downloader->errorText().isEmpty());
        QVERIFY(updatesFolder().isEmpty());
    }

    // What a download or a signature save killed half-way left in the updates folder goes when
    // the downloader looks at the folder: for an offer, and when no update is needed, and with it
    // older packages. Only the program's own temporaries of package and signature names that no
    // save writes now and this account made, and packages under exactly the names the program
    // gives them; a file of the user's, or of another account, and names a name filter would
    // take as well (other case, other letters, a blank) stay.
    void removesWhatAKilledDownloadLeft_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::newRow("an offer is prepared") << true;
        QTest::newRow("no update is needed") << false;
    }

    void removesWhatAKilledDownloadLeft()
    {
        QFETCH(bool, offered);
        const test::KilledSaveFolder files{.folder = UpdateDownloader::updatesDirPath(),
                                           .leftovers = {"klarVis-1.1.0-linux-x64.deb.klarvis-temp-Ab3xYz",
                                                         "klarVis-1.2.0-linux-x64.deb.klarvis-temp-000aaa",
                                                         "klarVis-1.2.0-linux-x64.deb.p7s.klarvis-temp-ZZZZZZ",
                                                         "klarVis-1.1.0-linux-x64.deb",
                                                         "klarVis-1.1.0-linux-x64.deb.p7s"},
                                           .leftoverBytes = "halb",
                                           .kept = {"notizen.txt", "notizen.txt.klarvis-temp-Ab3xYz",
                                                    "klarVis-1.1.0-linux-x64.deb.klarvis-temp-Ab3xYz7",
                                                    "klarVis-1.1.0-linux-x64.deb.backup",
                                                    "klarVis-1 1 0-linux-x64.deb.klarvis-temp-Ab3xYz",
                                                    "klarVis-1.1.0-linux-x64.rpm.klarvis-temp-Ab3xYz",
                                                    "KLARVIS-1.1.0-LINUX-X64.DEB", "klarvis-1.1.0-linux-x64.deb",
                                                    "klarVis-1.1.0-linux-x64.deb.P7S", "klarVis-1 1 0-linux-x64.deb",
                                                    "klarVis-1.1.0-Linux-x64.deb"},
                                           .keptBytes = "halb",
                                           .outside = test::dataFolder() + QStringLiteral("/notizen-aussen.txt"),
                                           .outsideBytes = "bleibt",
                                           .secondName = "klarVis-0.9.0-linux-x64.deb",
                                           .fresh = {"klarVis-1.2.0-linux-x64.deb.klarvis-temp-Fr3sh1"},
                                           .othersAccount = {"klarVis-1.2.0-linux-x64.deb.klarvis-temp-Ot4er1",
                                                             "klarVis-1.0.0-linux-x64.deb"}};
        files.layOut();
        if (offered)
            m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        else
            m_downloader->discardAll();
        waitUntilSettled();
        QStringList present = updatesFolder();
        present.sort();
        QStringList expected = files.kept + files.fresh + QStringList{files.secondName};
        if (::geteuid() == 0)
            expected += files.othersAccount;
        expected.sort();
        QCOMPARE(present, expected);
        files.verifyOnlyLeftoversGone();
    }

    // At the names of the offered update lie files the program may not remove: another account's
    // (a run under another account left them), or a second name of a file kept elsewhere. Stale
    // (a package of the wrong size, a signature without its package) or not, they stay as they
    // are, each refusal is logged, and a download refuses to take their names: the user is told
    // which file is in the way, nothing is requested, and nothing is written over it or through it.
    void keepsWhatIsNotItsOwnAtTheUpdateNames_data()
    {
        QTest::addColumn<QString>("kind"); // "another account's" or "second name"
        QTest::addColumn<bool>("withPackage");
        QTest::addColumn<QString>("blocking"); // the name the download is refused for
        QTest::newRow("another account's package and signature of the wrong size")
            << "another account's" << true << kPackage;
        QTest::newRow("another account's lone signature") << "another account's" << false << kPackage + ".p7s";
        QTest::newRow("second name of a package of the wrong size, and of its signature")
            << "second name" << true << kPackage;
        QTest::newRow("second name of a lone signature") << "second name" << false << kPackage + ".p7s";
    }

    void keepsWhatIsNotItsOwnAtTheUpdateNames()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withPackage);
        QFETCH(QString, blocking);
        const QDir updates(UpdateDownloader::updatesDirPath());
        QVERIFY(updates.mkpath(QStringLiteral(".")));
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QStringList names{kPackage + QStringLiteral(".p7s")};
        if (withPackage)
            names.prepend(kPackage);
        const QByteArray stale("ein Paket, das nicht das angebotene ist");
        const bool secondName = kind == QLatin1String("second name");
        for (const QString& name : names) {
            const QString path = updates.filePath(name);
            if (secondName) {
                const QString kept = elsewhere.filePath(name);
                test::writeFile(kept, stale);
                QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData()), 0);
            } else {
                test::writeFile(path, stale);
                if (!test::giveToAnotherAccount(path))
                    QSKIP("Only root can give a file to another account; this account has no other's file to show.");
            }
            const QString reason = secondName ? QStringLiteral("Datei mit 2 Namen")
                                              : QStringLiteral("Datei eines anderen Kontos");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] .* liess sich nicht loeschen: %2 \\(%1\\)$")
                                                                      .arg(reason, QRegularExpression::escape(path))));
        }
        const auto untouched = [&] {
            for (const QString& name : names) {
                const QString path = updates.filePath(name);
                struct stat info = {};
                QVERIFY2(::lstat(QFile::encodeName(path).constData(), &info) == 0, qPrintable(path));
                QCOMPARE(readFile(path), stale);
                QCOMPARE(info.st_nlink, nlink_t(secondName ? 2 : 1));
                QCOMPARE(info.st_uid == ::geteuid(), secondName);
            }
        };

        m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Idle);
        untouched();
        if (QTest::currentTestFailed())
            return;

        // The download would replace the file under that name: refused, and said.
        serve(m_update.package, m_update.signature);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] .* liess sich nicht loeschen")));
        if (names.size() > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] .* liess sich nicht loeschen")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] Fehlgeschlagen: fremde Datei")));
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QCOMPARE(m_downloader->errorText(),
                 QStringLiteral("Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch "
                                "löschen darf: %1. Bitte entferne sie und lade das Update erneut.")
                     .arg(QDir::toNativeSeparators(updates.filePath(blocking))));
        QVERIFY(!m_downloader->packageRefused());
        QCOMPARE(m_server->requests().size(), 0);
        untouched();
        QStringList present = updatesFolder();
        present.sort();
        QCOMPARE(present, names);
        if (secondName) {
            for (const QString& name : names)
                QCOMPARE(readFile(elsewhere.filePath(name)), stale);
        }
    }

    // The downloads folder is the program's own only as a real folder of this account: a link in
    // its place to a folder of the user's keeps that folder's mode and every file in it, and the
    // download is refused with a word.
    void keepsAUserFolderLinkedAtTheUpdatesPlace()
    {
        QTemporaryDir users;
        QVERIFY(users.isValid());
        QVERIFY(QFile::setPermissions(users.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                         | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                         | QFileDevice::ExeOther));
        const QString stale = users.filePath(kPackage);
        test::writeFile(stale, "das Paket des Nutzers");
        const QString updates = UpdateDownloader::updatesDirPath();
        QVERIFY(QDir().mkpath(QFileInfo(updates).absolutePath()));
        QVERIFY(QFile::link(users.path(), updates));
        const auto untouched = [&] {
            QCOMPARE(readFile(stale), QByteArray("das Paket des Nutzers"));
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(users.path()).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, 0755u);
        };

        m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        m_downloader->discardAll();
        untouched();
        serve(m_update.package, m_update.signature);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] Fehlgeschlagen: Der Ordner")));
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QVERIFY(m_downloader->errorText().startsWith(QStringLiteral("Der Ordner für Updates ist kein eigener Ordner")));
        QCOMPARE(m_server->requests().size(), 0);
        untouched();
        QVERIFY(QFile::remove(updates));
    }

    void installRechecks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("packageRefused");
        QTest::newRow("package deleted")
            << "deleted"
            << "Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut." << false;
        QTest::newRow("package resized")
            << "resized"
            << "Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut." << false;
        QTest::newRow("package altered") << "altered"
                                         << "Die Signatur der Datei ist nicht mehr in Ordnung (Signatur passt nicht "
                                            "zum Inhalt der Datei). Bitte lade das Update erneut."
                                         << true;
        QTest::newRow("signature deleted") << "unsigned"
                                           << "Die Signatur der Datei ist nicht mehr in Ordnung (Datei ist nicht "
                                              "signiert). Bitte lade das Update erneut."
                                           << true;
        // Same size, genuinely signed, but another release inside.
        QTest::newRow("replaced by an old release") << "old release"
                                                    << "Das Paket ist nicht das angebotene Update (Version 1.0.0 statt "
                                                       "1.2.0). Die Datei wurde verworfen."
                                                    << true;
    }

    void installRechecks()
    {
        QFETCH(QString, change);
        QFETCH(QString, errorText);
        leaveEarlierDownload(m_update.package, m_update.signature);
        m_downloader->prepareFor(kVersion, sha256(m_update.package), m_update.package.size());
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
        const QString path = m_downloader->filePath();
        if (change == QLatin1String("deleted"))
            QFile::remove(path);
        if (change == QLatin1String("resized"))
            test::writeFile(path, "klein");
        if (change == QLatin1String("altered")) {
            QByteArray altered = m_update.package;
            altered[7] = static_cast<char>(altered[7] ^ 1);
            test::writeFile(path, altered);
        }
        if (change == QLatin1String("unsigned"))
            QFile::remove(path + QStringLiteral(".p7s"));
        if (change == QLatin1String("old release")) {
            // Uncompressed, with a version of the same length and as many contents: the same size.
            const QByteArray old =
                m_update.debianPackage(SignedUpdate::kPackageName, QStringLiteral("1.0.0"), kPayloadSize);
            QCOMPARE(old.size(), m_update.package.size());
            test::writeFile(path, old);
            test::writeFile(path + QStringLiteral(".p7s"), m_update.signatureOf(old, *m_update.ca, m_update.signer));
        }

        m_downloader->installAndQuit();
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_downloader->state(), UpdateDownloader::Failed, test::scaledMs(10000));
        QCOMPARE(m_downloader->errorText(), errorText);
        QTEST(m_downloader->packageRefused(), "packageRefused");
        QVERIFY(!m_downloader->installing());
        QVERIFY(m_recorder.opened.isEmpty());
        if (change == QLatin1String("altered") || change == QLatin1String("unsigned")
            || change == QLatin1String("old release"))
            QVERIFY(!QFile::exists(path));
    }

    // A server that trickles a byte now and then never lets the stall time-out strike: the speed
    // floor ends the download like any failure, with nothing left in the folder, and a retry
    // against a server that delivers goes through. The floor's window holds a connection's set-up
    // on a slow machine (a sanitizer build) as well.
    void tricklingServerEnds()
    {
        ScriptedReply trickle;
        trickle.body = m_update.package;
        trickle.trickleMs = 50; // far inside the stall time-out
        trickle.trickleBytes = 1;
        m_server->setReply(QStringLiteral("/dl/") + kPackage, trickle);
        m_downloader->setSpeedFloor(1024, 2000);
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        QCOMPARE(m_downloader->state(), UpdateDownloader::Downloading);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_downloader->active(), test::scaledMs(15000));
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QVERIFY2(m_downloader->errorText().startsWith(QStringLiteral("Der Download ist fehlgeschlagen: weniger als ")),
                 qPrintable(m_downloader->errorText()));
        QVERIFY(!m_downloader->packageRefused());
        QVERIFY2(updatesFolder().isEmpty(), qPrintable(updatesFolder().join(QLatin1Char(' '))));
        KLARVIS_TRY_COMPARE(m_server->openConnections(), 0);

        serve(m_update.package, m_update.signature);
        m_downloader->reset();
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);
    }

    // Without an announced size a server that keeps well above the speed floor (its own, as the
    // user has it) still cannot hold the download beyond its time limit.
    void unknownSizeEndsInTime()
    {
        ScriptedReply endless;
        endless.body = randomBytes(2048);
        endless.endless = true;
        endless.trickleMs = 50;
        m_server->setReply(QStringLiteral("/dl/") + kPackage, endless);
        m_downloader->setUnknownSizeTimeLimit(1500);
        m_downloader->start(packageUrl(), sha256(m_update.package), 0, kVersion);
        QCOMPARE(m_downloader->state(), UpdateDownloader::Downloading);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_downloader->active(), test::scaledMs(15000));
        QCOMPARE(m_downloader->state(), UpdateDownloader::Failed);
        QVERIFY2(m_downloader->errorText().startsWith(
                     QStringLiteral("Der Download ist fehlgeschlagen: ohne angekündigte Größe nach ")),
                 qPrintable(m_downloader->errorText()));
        QVERIFY(m_downloader->bytesReceived() > 0);
        QVERIFY2(updatesFolder().isEmpty(), qPrintable(updatesFolder().join(QLatin1Char(' '))));
        KLARVIS_TRY_COMPARE(m_server->openConnections(), 0);
    }

    // A link in the place of the package or of its signature is set aside, never written
    // through: what it leads to stays as it was, and nothing appears where a dangling one points.
    void writesThroughNoLink()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString userFile = elsewhere.filePath(QStringLiteral("notizen.txt"));
        test::writeFile(userFile, "meine Notizen");
        const QString nowhere = elsewhere.filePath(QStringLiteral("neu.deb"));
        const QString packagePath = QDir(UpdateDownloader::updatesDirPath()).filePath(kPackage);
        const QString signaturePath = packagePath + QStringLiteral(".p7s");
        QVERIFY(QDir().mkpath(UpdateDownloader::updatesDirPath()));
        QVERIFY(QFile::link(nowhere, packagePath));

        serve(m_update.package, m_update.signature);
        m_downloader->start(packageUrl(), sha256(m_update.package), m_update.package.size(), kVersion);
        QCOMPARE(m_downloader->state(), UpdateDownloader::Downloading);
        // The signature's place is taken while the package comes.
        QVERIFY(QFile::link(userFile, signaturePath));
        waitUntilSettled();
        QCOMPARE(m_downloader->state(), UpdateDownloader::Ready);

        QCOMPARE(readFile(userFile), QByteArray("meine Notizen"));
        QVERIFY(!QFileInfo::exists(nowhere));
        for (const QString& path : {packagePath, signaturePath})
            QVERIFY2(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile(), qPrintable(path));
        QCOMPARE(readFile(packagePath), m_update.package);
        QCOMPARE(readFile(signaturePath), m_update.signature);
    }

    void progressIsThrottled()
    {
        // Many small pieces at an unchanged percentage: at most one notification per 100 ms.
        ScriptedReply slow;
        slow.body = randomBytes(100000);
        slow.trickleMs = 10;
        slow.trickleBytes = 1;
        m_server->setReply(QStringLiteral("/dl/") + kPackage, slow);
        m_downloader->start(packageUrl(), sha256(slow.body), slow.body.size(), kVersion);
        QSignalSpy progress(m_downloader.get(), &UpdateDownloader::progressChanged);
        QTest::qWait(600);
        m_downloader->cancel();
        QVERIFY2(progress.size() <= 8, qPrintable(QString::number(progress.size())));
        waitUntilSettled();
    }
};

QTEST_MAIN(TestUpdateDownloader)
#include "tst_update_downloader.moc"
