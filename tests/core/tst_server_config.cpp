/*
 * Checks how ServerConfig reads server.json and when it falls back to its built-in values. The
 * tests put a file, a folder or a pipe at a path in a fresh temporary folder, pass that path to
 * loadFrom() and compare the returned data with builtIn(). Values fall back one by one, while
 * loadedFromFile tells whether a JSON object was read at all. A last test pins the place where the
 * file is expected.
 */
#include "core/server_config.h"
#include "fixtures/test_app.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;

class TestServerConfig : public QObject
{
    Q_OBJECT

private slots:
    // Expected addresses come from builtIn() instead of being spelled out, so the rows stay valid
    // when a default address changes.
    void load_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("downloadsBaseUrl");
        QTest::addColumn<QString>("productCode");
        QTest::addColumn<bool>("loadedFromFile");

        const ServerConfigData d = ServerConfig::builtIn();
        QTest::newRow("missing") << QByteArray() << false << d.apiBaseUrl << d.downloadsBaseUrl << d.productCode
                                 << false;
        // One key is enough: the address is taken from the file, the two absent values keep their
        // defaults, and the file still counts as loaded.
        QTest::newRow("partial") << QByteArray("{\"apiBaseUrl\":\"https://test.local:8443\"}") << true
                                 << "https://test.local:8443" << d.downloadsBaseUrl << "KLARVIS" << true;
        // The extra key "x" must be ignored without spoiling the three known ones.
        QTest::newRow("all three") << QByteArray(
            "{\"apiBaseUrl\":\"a\",\"downloadsBaseUrl\":\"b\",\"productCode\":\"C\",\"x\":1}")
                                   << true << "a"
                                   << "b"
                                   << "C" << true;
        // A value that is not a string counts as absent, so 42, null and 7 each give way to the
        // default. The flag stays true because the document itself is an object.
        QTest::newRow("wrong types") << QByteArray("{\"apiBaseUrl\":42,\"downloadsBaseUrl\":null,\"productCode\":7}")
                                     << true << d.apiBaseUrl << d.downloadsBaseUrl << "KLARVIS" << true;
        QTest::newRow("empty strings") << QByteArray("{\"downloadsBaseUrl\":\"\"}") << true << d.apiBaseUrl
                                       << d.downloadsBaseUrl << "KLARVIS" << true;
        // Valid JSON, but with an array at the top there are no keys to read, so the result equals
        // that of a file that does not parse.
        QTest::newRow("array") << QByteArray("[\"https://x\"]") << true << d.apiBaseUrl << d.downloadsBaseUrl
                               << "KLARVIS" << false;
        QTest::newRow("not json") << QByteArray("apiBaseUrl=https://x") << true << d.apiBaseUrl << d.downloadsBaseUrl
                                  << "KLARVIS" << false;
        QTest::newRow("empty file") << QByteArray("") << true << d.apiBaseUrl << d.downloadsBaseUrl << "KLARVIS"
                                    << false;
    }

    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("server.json"));
        // For the "missing" row nothing is written, and the new folder guarantees that the path
        // leads nowhere.
        if (exists)
            test::writeFile(path, content);

        const ServerConfigData data = ServerConfig::loadFrom(path);
        QTEST(data.apiBaseUrl, "apiBaseUrl");
        QTEST(data.downloadsBaseUrl, "downloadsBaseUrl");
        QTEST(data.productCode, "productCode");
        QTEST(data.loadedFromFile, "loadedFromFile");
    }

    // Nothing but a regular file of a sensible size is read: a pipe in its place (which would
    // hold the start for good) is not even opened.
    void unreadableFileKeepsDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("far too large") << "large";
    }

    void unreadableFileKeepsDefaults()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("server.json"));
        if (kind == "folder") {
            // The folder is created under the file's own name, so the path exists but is no
            // regular file.
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "pipe") {
            test::makePipe(path);
        } else {
            // Valid JSON, but no configuration is a megabyte long.
            test::writeFile(path, "{\"apiBaseUrl\": \"https://x\", \"pad\": \"" + QByteArray(1024 * 1024, 'p') + "\"}");
        }
        // Has to be registered before the load that logs the warning. It also makes the warning
        // mandatory, since Qt Test fails a test whose expected message never arrives. The pattern
        // ends at the colon, leaving the reason that follows open.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(R"(^\[ServerConfig\] server.json existiert, ist aber nicht lesbar:)"));
        // Lives outside the lambda, which fills it by reference, so that the checks after the call
        // can see the loaded result.
        ServerConfigData data;
        QVERIFY(test::returnsWithoutWaitingOnPipe(path, [&] { data = ServerConfig::loadFrom(path); }));
        QCOMPARE(data.apiBaseUrl, ServerConfig::builtIn().apiBaseUrl);
        QVERIFY(!data.loadedFromFile);
    }

    void configPathLiesInDataFolder()
    {
        QCOMPARE(ServerConfig::configPath(), test::dataFolder() + QStringLiteral("/server.json"));
    }
};

// Nothing here needs a window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestServerConfig)
#include "tst_server_config.moc"
