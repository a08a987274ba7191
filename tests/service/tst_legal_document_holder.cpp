/*
 * Drives the holder of the legal texts and its cache file against a scripted local HTTP server,
 * then reads the outcome back from the holder, the file and the log. A test scripts both replies
 * with answer(), builds a holder with makeHolder() and runs one round to its end with fetch(). A
 * new holder takes its starting texts from the cache file, so a test that needs a cache writes the
 * file before it builds the holder. All tests share that one path, which init() clears. A warning
 * that a test expects is announced before the call that logs it.
 */
#include "fixtures/test_app.h"
#include "fixtures/test_http_proxy.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "service/legal_document_cache.h"
#include "service/legal_document_holder.h"
#include "service/service_text.h"
#include "service/support_api_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace klarvis;
using klarvis::test::ScriptedReply;
using klarvis::test::TestHttpServer;

namespace {

// A file that is missing or doesn't parse gives an empty object. The value() checks of the callers
// then compare against empty strings and fail there, with no separate error path.
QJsonObject cacheFile()
{
    QFile file(LegalDocumentCache::cachePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A null version leaves the key out of the reply, while an empty one is sent as "version":"". The
// tests use both, since the holder has to keep the version it knows in either case.
QByteArray documentReply(const QString& version, const QString& markdown)
{
    QJsonObject object{{"contentMarkdown", markdown}};
    if (!version.isNull())
        object.insert("version", version);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray documentReply(const char* version, const char* markdown)
{
    // The null pointer is told apart before the conversion: nullptr becomes a null QString and
    // drops the key, whereas "" becomes an empty but non-null one and stays in the reply.
    return documentReply(version ? QString::fromUtf8(version) : QString(), QString::fromUtf8(markdown));
}

} // namespace

// QTest runs each private slot as a test, apart from initTestCase(), init() and the slots ending
// in _data, which supply the rows for the slot of the same name. The helpers stand under plain
// "private" so that they are not run as tests.
class TestLegalDocumentHolder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<SupportApiClient> m_client;
    // Unlike the server and the client, this is not built anew for a test; init() overwrites the
    // two fields it needs, with the address of the server just started.
    ServerConfigData m_config;

    // The holder gets a bare pointer to the client, which m_client keeps owning. Holders therefore
    // stay local to a test and are gone before the next init() replaces the client.
    std::unique_ptr<LegalDocumentHolder> makeHolder()
    {
        return std::make_unique<LegalDocumentHolder>(m_client.get(), m_config);
    }

    // The replies are set for the bare paths, although the requests carry "?product=…" behind
    // them.
    void answer(const ScriptedReply& eula, const ScriptedReply& privacy)
    {
        m_server->setReply(QStringLiteral("/api/license/legal/eula"), eula);
        m_server->setReply(QStringLiteral("/api/license/legal/privacy"), privacy);
    }

    // Runs one round and waits for its end. The loading flag has to be up straight after the call,
    // otherwise the wait below would succeed at once without anything having been fetched. A
    // failed check here leaves only this helper; the calling test is marked as failed but goes on
    // with its next line.
    void fetch(LegalDocumentHolder& holder)
    {
        holder.fetchLegalDocuments();
        QVERIFY(holder.legalDocsLoading());
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!holder.legalDocsLoading(), test::scaledMs(5000));
    }

private slots:
    // Runs once and before the first init(), which already asks for the cache path.
    void initTestCase()
    {
        test::setApplicationNames();
    }

    // Gives a test an empty cache and its own server and client. The ".kaputt" file goes as well,
    // because tests check whether it exists and one left by an earlier row would answer for them.
    // QFile::remove() takes no folders, so tests that put a folder at the cache path remove it
    // themselves.
    void init()
    {
        QFile::remove(LegalDocumentCache::cachePath());
        QFile::remove(LegalDocumentCache::cachePath() + QStringLiteral(".kaputt"));
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
        m_client = std::make_unique<SupportApiClient>();
        m_client->setServerUrl(m_server->baseUrlText());
        m_config.apiBaseUrl = m_server->baseUrlText();
        // The blank is deliberate test input: the product code has to arrive percent-encoded, as
        // "KLAR%20VIS", in the request targets.
        m_config.productCode = QStringLiteral("KLAR VIS");
    }

    void fetchFillsTextsAndCache()
    {
        answer(ScriptedReply::json(200, documentReply("2.0", "# Nutzung")),
               ScriptedReply::json(200, documentReply("1.4", "# Datenschutz")));
        auto holder = makeHolder();
        QVERIFY(!holder->legalDocsReady());
        QCOMPARE(holder->effectiveEulaVersion(), QStringLiteral("1.0")); // none known yet
        QSignalSpy changed(holder.get(), &LegalDocumentHolder::legalDocsChanged);
        fetch(*holder);
        // The number of signals for one successful round is pinned exactly, so a change that adds
        // one or merges two shows here.
        QCOMPARE(changed.size(), 3);
        QVERIFY(holder->legalDocsReady());
        QCOMPARE(holder->eulaMarkdown(), QStringLiteral("# Nutzung"));
        QCOMPARE(holder->effectiveEulaVersion(), QStringLiteral("2.0"));
        QCOMPARE(holder->effectivePrivacyVersion(), QStringLiteral("1.4"));
        QCOMPARE(holder->legalDocsError(), QString());

        // The two requests may arrive in either order, so the targets are sorted before they are
        // compared.
        QStringList targets;
        for (const test::RecordedRequest& request : m_server->requests())
            targets << QString::fromLatin1(request.target);
        targets.sort();
        QCOMPARE(targets,
                 (QStringList{"/api/license/legal/eula?product=KLAR%20VIS",
                              "/api/license/legal/privacy?product=KLAR%20VIS"}));

        // The file is read as soon as loading has ended, so the holder must have stored the texts
        // before it lowers that flag.
        const QJsonObject cached = cacheFile();
        QCOMPARE(cached.value("eulaVersion").toString(), QStringLiteral("2.0"));
        QCOMPARE(cached.value("privacyMarkdown").toString(), QStringLiteral("# Datenschutz"));
        QVERIFY(QDateTime::fromString(cached.value("fetchedAt").toString(), Qt::ISODate).isValid());
        // The trailing Z marks the time as UTC. A local time would pass the validity check above
        // and fail here.
        QVERIFY(cached.value("fetchedAt").toString().endsWith(QLatin1Char('Z')));

        // A second holder starts from the cache.
        auto again = makeHolder();
        // Ready without any fetch, so texts and versions can only come from the file the first
        // holder wrote.
        QVERIFY(again->legalDocsReady());
        QCOMPARE(again->effectivePrivacyVersion(), QStringLiteral("1.4"));
    }

    void cacheFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("eulaVersion");
        QTest::addColumn<QString>("eulaMarkdown");
        // True where the content is no JSON object at all: such a file is renamed to ".kaputt"
        // with a warning. An object with unusable values is ignored but stays where it is.
        QTest::addColumn<bool>("movedAside");

        QTest::newRow("current keys") << QByteArray(
            R"({"eulaVersion":"3","eulaMarkdown":"E","privacyVersion":"4","privacyMarkdown":"P"})")
                                      << true << "3"
                                      << "E" << false;
        QTest::newRow("older agb keys") << QByteArray(R"({"agbVersion":"1.1","agbMarkdown":"A","privacyMarkdown":"P"})")
                                        << true << "1.1"
                                        << "A" << false;
        // Without a known version the holder reads "1.0".
        QTest::newRow("without versions")
            << QByteArray(R"({"eulaMarkdown":"E","privacyMarkdown":"P"})") << true << "1.0"
            << "E" << false;
        // The two texts count only as a pair. The EULA here is complete, yet with an empty privacy
        // text neither "E" nor its version "3" is taken, and the version reads "1.0".
        QTest::newRow("privacy text empty")
            << QByteArray(R"({"eulaVersion":"3","eulaMarkdown":"E","privacyMarkdown":""})") << false << "1.0"
            << "" << false;
        // The number 1 is not converted to a text "1"; it counts as no text, and the pair is
        // dropped as in the row above.
        QTest::newRow("wrong types") << QByteArray(R"({"eulaMarkdown":1,"privacyMarkdown":"P"})") << false << "1.0"
                                     << "" << false;
        QTest::newRow("not json") << QByteArray("{\"eulaMarkdown\":") << false << "1.0"
                                  << "" << true;
        // Valid JSON, but an array where an object is needed, so it is handled like a file that
        // doesn't parse.
        QTest::newRow("array") << QByteArray("[]") << false << "1.0"
                               << "" << true;
    }

    void cacheFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, movedAside);
        test::writeFile(LegalDocumentCache::cachePath(), content);
        // Announced before the holder is built, since reading the cache logs it. QTest also fails
        // a test whose announced message doesn't come, so this checks that the warning appears.
        if (movedAside)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unlesbare Datei beiseitegelegt"));
        auto holder = makeHolder();
        QTEST(holder->legalDocsReady(), "ready");
        QTEST(holder->effectiveEulaVersion(), "eulaVersion");
        QTEST(holder->eulaMarkdown(), "eulaMarkdown");
        // Compared in both directions: a file that is merely ignored must not be moved aside
        // either.
        QCOMPARE(QFile::exists(LegalDocumentCache::cachePath() + QStringLiteral(".kaputt")), movedAside);
    }

    // A cache with the older keys is read, refreshed and written again. The new file has to carry
    // the current keys alone, with the version "1.1" carried over from agbVersion.
    void olderKeysAreWrittenAsCurrentOnes()
    {
        test::writeFile(LegalDocumentCache::cachePath(),
                        R"({"agbVersion":"1.1","agbMarkdown":"A","privacyMarkdown":"P"})");
        // Both replies lack the version key, so the versions in the new file can come only from
        // the old cache or from the default.
        answer(ScriptedReply::json(200, documentReply(nullptr, "A2")),
               ScriptedReply::json(200, documentReply(nullptr, "P2")));
        auto holder = makeHolder();
        fetch(*holder);
        const QJsonObject cached = cacheFile();
        QVERIFY(!cached.contains("agbMarkdown"));
        QCOMPARE(cached.value("eulaMarkdown").toString(), QStringLiteral("A2"));
        // Replies without a version keep the one known; none known is written as "1.0".
        QCOMPARE(cached.value("eulaVersion").toString(), QStringLiteral("1.1"));
        QCOMPARE(cached.value("privacyVersion").toString(), QStringLiteral("1.0"));
    }

    // Both texts are replaced, but the versions go separate ways: the EULA's reply brings "2.0",
    // while the privacy reply has an empty version, which must not overwrite the known "1.0".
    void versionComesWithItsText()
    {
        test::writeFile(LegalDocumentCache::cachePath(),
                        R"({"eulaVersion":"1.0","eulaMarkdown":"alt","privacyVersion":"1.0","privacyMarkdown":"alt"})");
        answer(ScriptedReply::json(200, documentReply("2.0", "neu")),
               ScriptedReply::json(200, documentReply("", "neu")));
        auto holder = makeHolder();
        fetch(*holder);
        QCOMPARE(holder->effectiveEulaVersion(), QStringLiteral("2.0"));
        QCOMPARE(holder->eulaMarkdown(), QStringLiteral("neu"));
        QCOMPARE(holder->effectivePrivacyVersion(), QStringLiteral("1.0"));
        QCOMPARE(holder->privacyMarkdown(), QStringLiteral("neu"));
    }

    void failedRefreshKeepsTheCache_data()
    {
        QTest::addColumn<bool>("eulaFails");
        QTest::addColumn<bool>("privacyFails");
        // The privacy text fails in both rows, which is why its warnings are expected without a
        // condition further down; only those of the EULA depend on the row.
        QTest::newRow("both fail") << true << true;
        QTest::newRow("privacy fails") << false << true;
    }

    void failedRefreshKeepsTheCache()
    {
        QFETCH(bool, eulaFails);
        QFETCH(bool, privacyFails);
        const QByteArray before =
            R"({"eulaVersion":"1.0","eulaMarkdown":"E alt","privacyVersion":"1.0","privacyMarkdown":"P alt"})";
        test::writeFile(LegalDocumentCache::cachePath(), before);
        // The EULA fails through its connection and the privacy text through an HTTP status, so
        // both kinds of failure end in the same message for the user.
        ScriptedReply broken;
        broken.close = true;
        answer(eulaFails ? broken : ScriptedReply::json(200, documentReply("2.0", "E neu")),
               privacyFails ? ScriptedReply::json(500, "{}") : ScriptedReply::json(200, documentReply("2", "P neu")));
        // An HTTP error is logged twice, once with the status and once as the failure of that
        // document, so each line needs its own announcement.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] \"privacy\" HTTP 500"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] Fehler bei privacy: HTTP 500"));
        if (eulaFails)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] Fehler bei eula:"));
        auto holder = makeHolder();
        fetch(*holder);
        QVERIFY(holder->legalDocsReady());
        // What is shown and what is stored may differ after half a failure: with only the privacy
        // text failing, the holder shows "E neu" beside "P alt".
        QCOMPARE(holder->eulaMarkdown(), eulaFails ? QStringLiteral("E alt") : QStringLiteral("E neu"));
        QCOMPARE(holder->privacyMarkdown(), QStringLiteral("P alt"));
        QCOMPARE(holder->legalDocsError(),
                 QStringLiteral("Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen."));
        QFile file(LegalDocumentCache::cachePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the file wasn't written at all. The content set above has no
        // fetchedAt, which a new save would have added; a pair of one new and one old text is not
        // stored.
        QCOMPARE(file.readAll(), before);
    }

    // A proxy in front of the service that refuses the sign-in is named as such, whatever its
    // refusal's body: another try alone will not help. The texts shown before stay.
    void proxyRefusalIsNamed_data()
    {
        // The enumerator travels as an int, a type QTest columns know already, and is cast back in
        // the test.
        QTest::addColumn<int>("body");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        const QString german =
            QStringLiteral("Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.");
        QTest::newRow("page") << int(test::TestHttpProxy::EndlessRefusal::Page) << "" << german;
        QTest::newRow("endless chunks") << int(test::TestHttpProxy::EndlessRefusal::Chunked) << "" << german;
        QTest::newRow("a gigabyte announced") << int(test::TestHttpProxy::EndlessRefusal::Announced) << "" << german;
        QTest::newRow("page, in French")
            << int(test::TestHttpProxy::EndlessRefusal::Page) << "fr"
            << "Le proxy a refusé l’authentification. Vérifie le nom d’utilisateur et le mot de passe du proxy.";
    }

    void proxyRefusalIsNamed()
    {
        QFETCH(int, body);
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            // The translator has to be installed before the fetch, because the message is compared
            // in the language that is active when it is made.
            QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Declared after the translator, so it runs first at the end of the test and the
        // application lets go of the translator before that is destroyed. In rows without a
        // language it finds nothing to remove.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const QByteArray before =
            R"({"eulaVersion":"1.0","eulaMarkdown":"E alt","privacyVersion":"1.0","privacyMarkdown":"P alt"})";
        test::writeFile(LegalDocumentCache::cachePath(), before);
        // The server would answer with new texts. If the old ones are still shown below, no
        // request got round the proxy.
        answer(ScriptedReply::json(200, documentReply("2.0", "E neu")),
               ScriptedReply::json(200, documentReply("2", "P neu")));
        test::TestHttpProxy proxy;
        QVERIFY(proxy.start());
        proxy.setEndlessRefusal(test::TestHttpProxy::EndlessRefusal(body));
        // Stands before the variable is set, so no way out of the test leaves it behind for the
        // tests that follow. It also runs before the proxy above is destroyed.
        const auto restore = qScopeGuard([] { qunsetenv("http_proxy"); });
        qputenv("http_proxy", proxy.address());
        auto holder = makeHolder();
        fetch(*holder);
        QTEST(holder->legalDocsError(), "error");
        QCOMPARE(holder->eulaMarkdown(), QStringLiteral("E alt"));
        QCOMPARE(holder->privacyMarkdown(), QStringLiteral("P alt"));
        // One refusal for each of the two documents: the refused sign-in is not tried a second
        // time.
        QCOMPARE(proxy.refusalsStarted(), 2);
        QVERIFY(m_server->requests().isEmpty());
    }

    // The delay keeps the first round open while the second call comes in. Two requests, one for
    // each document, are the total of a single round.
    void secondFetchWhileLoadingSendsNothing()
    {
        ScriptedReply slow = ScriptedReply::json(200, documentReply("1", "x"));
        slow.delayMs = 150;
        answer(slow, slow);
        auto holder = makeHolder();
        holder->fetchLegalDocuments();
        holder->fetchLegalDocuments();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!holder->legalDocsLoading(), test::scaledMs(5000));
        // Gives requests of a second round time to arrive, since they could still be on their way
        // when the first round ends.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 2);
    }

    // A text is taken only when the cache can hold it and read it back: a pair that passed the
    // file's bound would be set aside at every start and never be there offline.
    void textsAreTakenAsFarAsTheCacheReadsThem_data()
    {
        QTest::addColumn<QString>("eula");
        QTest::addColumn<QString>("privacy");
        QTest::addColumn<bool>("taken");

        // The bound is in bytes as stored, not in characters. The row with quotes uses half the
        // bound plus one: for a bound of 1000 that is 501 characters, which take 1002 bytes once
        // escaped and no longer fit.
        const qsizetype bound = qsizetype(LegalDocumentCache::kMaxTextBytes);
        QTest::newRow("both at the bound")
            << QString(bound, QLatin1Char('e')) << QString(bound, QLatin1Char('p')) << true;
        QTest::newRow("two of 2.5 MB") << QString(2500000, QLatin1Char('e')) << QString(2500000, QLatin1Char('p'))
                                       << false;
        // Quotes take two bytes each in the file.
        QTest::newRow("escapes count") << QString(bound / 2 + 1, QLatin1Char('"')) << QStringLiteral("P") << false;
    }

    void textsAreTakenAsFarAsTheCacheReadsThem()
    {
        QFETCH(QString, eula);
        QFETCH(QString, privacy);
        QFETCH(bool, taken);
        answer(ScriptedReply::json(200, documentReply(QStringLiteral("2.0"), eula)),
               ScriptedReply::json(200, documentReply(QStringLiteral("3.0"), privacy)));
        // A warning is expected for each text that is too large by itself, measured by the cache's
        // own storedSize(), which counts escapes. A row can thus announce none, one or two.
        for (const auto& [kind, text] : {std::pair{"eula", eula}, std::pair{"privacy", privacy}}) {
            if (LegalDocumentCache::storedSize(text) > LegalDocumentCache::kMaxTextBytes)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(
                                         QStringLiteral("^\\[LegalDoc\\] Fehler bei %1: Text zu gro").arg(kind)));
        }
        auto holder = makeHolder();
        fetch(*holder);
        // One refused text is enough to leave the holder not ready: in the row with quotes the
        // privacy text "P" would fit, and still no file is written.
        QCOMPARE(holder->legalDocsReady(), taken);
        QCOMPARE(holder->legalDocsError().isEmpty(), taken);
        QCOMPARE(QFile::exists(LegalDocumentCache::cachePath()), taken);
        if (!taken)
            return;
        // Two texts at their bound, with keys, versions and time around them, still have to stay
        // within the bound of the whole file, or the next start would set it aside.
        QVERIFY(QFileInfo(LegalDocumentCache::cachePath()).size() <= LegalDocumentCache::kMaxFileBytes);
        auto next = makeHolder();
        QVERIFY(next->legalDocsReady());
        QCOMPARE(next->eulaMarkdown().size(), eula.size());
        QVERIFY(!QFile::exists(LegalDocumentCache::cachePath() + QStringLiteral(".kaputt")));
    }

    // The versions stand in the viewer's header: nothing that reorders or breaks it, and bounded.
    void versionsAreShownClean_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain") << "2.1"
                               << "2.1";
        // The override character vanishes without a trace, while the line break, here CR and LF
        // together, turns into a single blank.
        QTest::newRow("override and line break") << u"2.0\u202E\r\n-gültig"_qs << u"2.0 -gültig"_qs;
        QTest::newRow("isolate and marks") << u"\u2067\u200F3.0\u2069"_qs << u"3.0"_qs;
        QTest::newRow("only controls keep the known version") << u"\u202E\n"_qs << u"1.0"_qs;
        // The result is kMaxShownLength characters long with the ellipsis counted in, hence one
        // digit fewer than the bound.
        QTest::newRow("huge") << QString(100000, QLatin1Char('9'))
                              << QString(servicetext::kMaxShownLength - 1, QLatin1Char('9')) + QChar(0x2026);
    }

    void versionsAreShownClean()
    {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        answer(ScriptedReply::json(200, documentReply(version, QStringLiteral("E"))),
               ScriptedReply::json(200, documentReply(QStringLiteral("1.0"), QStringLiteral("P"))));
        auto holder = makeHolder();
        fetch(*holder);
        QCOMPARE(holder->effectiveEulaVersion(), shown);

        // A cache written by an older build is shown the same way.
        QJsonObject cached{{"eulaVersion", version},
                           {"eulaMarkdown", "E"},
                           {"privacyVersion", version},
                           {"privacyMarkdown", "P"}};
        // Written past the holder, so the file holds the version uncleaned and the cleaning has to
        // happen when it is read.
        test::writeFile(LegalDocumentCache::cachePath(), QJsonDocument(cached).toJson());
        auto fromCache = makeHolder();
        QCOMPARE(fromCache->effectiveEulaVersion(), shown);
        QCOMPARE(fromCache->effectivePrivacyVersion(), shown);
    }

    // The texts lose what would reorder or break them on screen, on receipt (so the cache holds
    // them clean) and when a cache of an older build is read; their lines stay.
    void textsAreCleaned_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown");

        QTest::newRow("override") << u"# Titel \u202EGEFAEHRLICH"_qs << u"# Titel GEFAEHRLICH"_qs;
        // Only the control character itself goes. The "[31m" that followed the escape stays as
        // plain text, harmless without it.
        QTest::newRow("bell and escape") << u"Ton\u0007 und \u001B[31mFarbe"_qs << u"Ton und [31mFarbe"_qs;
        QTest::newRow("isolates, embeddings and marks")
            << u"\u2066a\u2069 \u202Bb\u202C \u200Ec\u200F \u061Cd"_qs << u"a b c d"_qs;
        QTest::newRow("C1 controls") << u"x\u0080\u009By"_qs << u"xy"_qs;
        QTest::newRow("lines and tabs stay")
            << u"# Titel\n\n- Punkt\r\n\tCode"_qs << u"# Titel\n\n- Punkt\r\n\tCode"_qs;
    }

    void textsAreCleaned()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, shown);
        // The prefix makes the two texts differ, so mixing them up on the way to the holder or the
        // file would show.
        answer(ScriptedReply::json(200, documentReply(QStringLiteral("2.0"), markdown)),
               ScriptedReply::json(200, documentReply(QStringLiteral("2.0"), QStringLiteral("P ") + markdown)));
        auto holder = makeHolder();
        fetch(*holder);
        QCOMPARE(holder->eulaMarkdown(), shown);
        QCOMPARE(holder->privacyMarkdown(), QStringLiteral("P ") + shown);
        // The file already holds the cleaned text, so the cleaning took place before the save and
        // not just for display.
        QCOMPARE(cacheFile().value("eulaMarkdown").toString(), shown);
        QCOMPARE(cacheFile().value("privacyMarkdown").toString(), QStringLiteral("P ") + shown);

        QJsonObject cached{{"eulaVersion", "1.0"},
                           {"eulaMarkdown", markdown},
                           {"privacyVersion", "1.0"},
                           {"privacyMarkdown", markdown}};
        // The second half puts the raw text into the file. Cleaning on receipt can't help here;
        // the load has to do it.
        test::writeFile(LegalDocumentCache::cachePath(), QJsonDocument(cached).toJson());
        auto fromCache = makeHolder();
        QCOMPARE(fromCache->eulaMarkdown(), shown);
        QCOMPARE(fromCache->privacyMarkdown(), shown);
    }

    // Legal texts come only from the service's own address, like every other answer.
    void redirects_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("to another server") << true;
        QTest::newRow("within the service") << false;
    }

    void redirects()
    {
        QFETCH(bool, elsewhere);
        TestHttpServer other;
        QVERIFY(other.start());
        // This server would answer any path with a valid document, so following the redirect would
        // succeed and show up as "# fremd" instead of failing by chance.
        other.setDefaultReply(ScriptedReply::json(200, documentReply("9.9", "# fremd")));
        m_server->setReply(QStringLiteral("/moved/eula"), ScriptedReply::json(200, documentReply("2.0", "# Nutzung")));
        ScriptedReply redirect;
        // The path is the same on either server and only the base address differs, so that address
        // alone decides whether the redirect is followed.
        redirect.redirectTo =
            QUrl((elsewhere ? other.baseUrlText() : m_server->baseUrlText()) + QStringLiteral("/moved/eula"));
        answer(redirect, ScriptedReply::json(200, documentReply("1.4", "# Datenschutz")));
        if (elsewhere)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] Fehler bei eula:"));
        auto holder = makeHolder();
        fetch(*holder);
        // With the EULA refused the holder isn't ready, although the privacy text arrived: there
        // is no cache to supply the other half.
        QCOMPARE(holder->legalDocsReady(), !elsewhere);
        QCOMPARE(holder->eulaMarkdown(), elsewhere ? QString() : QStringLiteral("# Nutzung"));
        // The foreign server must not even be asked; dropping its answer afterwards would not be
        // enough.
        QVERIFY(other.requests().isEmpty());
    }

    // A write the disk takes only in part (disk full, size limit) is logged with the system's
    // reason, not with a word that says nothing.
    void failedWriteLogsItsReason()
    {
        LegalDocuments docs;
        docs.eulaMarkdown = QString(8192, QLatin1Char('e'));
        docs.privacyMarkdown = QStringLiteral("P");
        const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("kann legal-docs.json nicht schreiben: %1$")
                                                    .arg(QRegularExpression::escape(reason))));
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with EFBIG instead, and that is the reason expected in
        // the log.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit before = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // The EULA text alone has 8192 bytes, so the file can't fit into 1024. Only the soft limit
        // is lowered; with the hard one unchanged, the old value can be set again without special
        // rights.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit and the signal handler are restored.
        // A failing QVERIFY returns at once and would leave both in force for the later tests.
        const bool saved = LegalDocumentCache::save(docs);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousSignal);
        QVERIFY(!saved);
        // The part that did fit must not remain at the cache's place, where the next start would
        // read it.
        QVERIFY(!QFile::exists(LegalDocumentCache::cachePath()));
    }

    void unwritableCacheIsReported()
    {
        QVERIFY(QDir().mkpath(LegalDocumentCache::cachePath())); // a folder in the file's place
        LegalDocuments docs;
        docs.eulaMarkdown = QStringLiteral("E");
        docs.privacyMarkdown = QStringLiteral("P");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kann legal-docs.json nicht schreiben"));
        QVERIFY(!LegalDocumentCache::save(docs));
        // The folder is removed here because the QFile::remove() in init() would leave it, and
        // later tests could not write their cache.
        QVERIFY(QDir(LegalDocumentCache::cachePath()).removeRecursively());
    }

    // Texts that arrived but could not be stored are reported as every store reports a failed
    // save; they stay shown for this run.
    void unwritableCacheAfterAFetchIsReported()
    {
        answer(ScriptedReply::json(200, documentReply("2.0", "E")),
               ScriptedReply::json(200, documentReply("3.0", "P")));
        // Built while nothing lies at the cache path, so the one expected warning comes from the
        // save and not from loading.
        auto holder = makeHolder();
        QVERIFY(QDir().mkpath(LegalDocumentCache::cachePath())); // a folder in the file's place
        QSignalSpy saveFailed(holder.get(), &LegalDocumentHolder::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kann legal-docs.json nicht schreiben"));
        fetch(*holder);
        // One signal for the one file, though two texts were to go into it.
        QCOMPARE(saveFailed.size(), 1);
        QVERIFY(holder->legalDocsReady());
        QCOMPARE(holder->eulaMarkdown(), QStringLiteral("E"));
        QVERIFY(QDir(LegalDocumentCache::cachePath()).removeRecursively());

        // A save that reaches the disk reports nothing.
        fetch(*holder);
        // The count still includes the failure from the first round; staying at 1 means that the
        // second round added none.
        QCOMPARE(saveFailed.size(), 1);
        QCOMPARE(cacheFile().value("privacyMarkdown").toString(), QStringLiteral("P"));
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestLegalDocumentHolder)
#include "tst_legal_document_holder.moc"
