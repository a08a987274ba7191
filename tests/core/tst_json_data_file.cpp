#include "core/json_data_file.h"
#include "fixtures/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace klarvis;

namespace {

constexpr qint64 kBound = 64;

QString path(const QString& name)
{
    return test::dataFolder() + QLatin1Char('/') + name;
}

} // namespace

// What a data file may be before it is read, and what an interrupted save leaves behind.
class TestJsonDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        test::resetDataFolder();
    }

    // Only a regular file is read, never more than its bound: a pipe, a device or a folder in
    // its place is reported without being opened or read.
    void readRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("allowCut");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("error");

        const QByteArray atBound(kBound, 'a');
        const auto missing = int(datafile::ReadStatus::Missing);
        const auto unopenable = int(datafile::ReadStatus::Unopenable);
        const auto ok = int(datafile::ReadStatus::Ok);
        QTest::newRow("missing") << "missing" << false << missing << QByteArray() << false << QString();
        QTest::newRow("file") << "file" << false << ok << QByteArray("{}") << false << QString();
        QTest::newRow("link to a file") << "link" << false << ok << QByteArray("{}") << false << QString();
        QTest::newRow("exactly the bound") << "bound" << false << ok << atBound << false << QString();
        QTest::newRow("pipe") << "pipe" << false << unopenable << QByteArray() << false << "keine gewoehnliche Datei";
        QTest::newRow("link to a device")
            << "device" << false << unopenable << QByteArray() << false << "keine gewoehnliche Datei";
        QTest::newRow("folder") << "folder" << false << unopenable << QByteArray() << false << "Ordner statt Datei";
        QTest::newRow("link leading nowhere")
            << "dangling" << false << unopenable << QByteArray() << false << "No such file or directory";
        QTest::newRow("larger than the bound")
            << "large" << false << unopenable << QByteArray() << false << "groesser als 64 Bytes";
        QTest::newRow("larger, its beginning") << "large" << true << ok << atBound << true << QString();
    }

    void readRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, allowCut);
        const QString file = path("data.json");
        if (kind == "file" || kind == "link") {
            test::writeFile(kind == "file" ? file : path("target.json"), "{}");
            if (kind == "link")
                QVERIFY(QFile::link(path("target.json"), file));
        } else if (kind == "bound" || kind == "large") {
            test::writeFile(file, QByteArray(kind == "bound" ? kBound : 100 * kBound, 'a'));
        } else if (kind == "pipe") {
            test::makePipe(file);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/null", file));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(path("gone.json"), file));
        }

        datafile::FileBytes read;
        QVERIFY(
            test::returnsWithoutWaitingOnPipe(file, [&] { read = datafile::readRegularFile(file, kBound, allowCut); }));
        QTEST(int(read.status), "status");
        QTEST(read.bytes, "bytes");
        QTEST(read.cut, "cut");
        QTEST(read.error, "error");
    }

    // Only the save file's temporaries of the named file go: six letters or digits after the
    // name, regular files only; the user's moved-aside file and everything else stays.
    // Where a file departs from the shape its writer gives it: a key of another type at any
    // depth, an element of a list, a value of a map; keys the model does not name do not count.
    void shapeMismatch_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("where");

        QTest::newRow("same shape") << QByteArray(R"({"n":2,"s":"a","l":[{"x":1}],"m":{"k":{"y":true}}})") << "";
        QTest::newRow("whole number for a fraction") << QByteArray(R"({"n":7})") << "";
        QTest::newRow("keys missing") << QByteArray("{}") << "";
        QTest::newRow("unknown key") << QByteArray(R"({"zukunft":[1]})") << "";
        QTest::newRow("text for a number") << QByteArray(R"({"n":"2"})") << "n";
        QTest::newRow("null for a text") << QByteArray(R"({"s":null})") << "s";
        QTest::newRow("object for a list") << QByteArray(R"({"l":{"x":1}})") << "l";
        QTest::newRow("element of another type") << QByteArray(R"({"l":[{"x":1},"x"]})") << "l[1]";
        QTest::newRow("key inside an element") << QByteArray(R"({"l":[{"x":false}]})") << "l[0].x";
        QTest::newRow("value of a map") << QByteArray(R"({"m":{"a":{"y":true},"b":3}})") << "m.b";
        QTest::newRow("key inside a map value") << QByteArray(R"({"m":{"a":{"y":"ja"}}})") << "m.a.y";
    }

    void shapeMismatch()
    {
        QFETCH(QByteArray, value);
        const QJsonObject model{{"n", 1.5},
                                {"s", ""},
                                {"l", QJsonArray{QJsonObject{{"x", 1}}}},
                                {"m", QJsonObject{{"*", QJsonObject{{"y", false}}}}}};
        QTEST(datafile::shapeMismatch(QJsonDocument::fromJson(value).object(), model), "where");
    }

    void removeSaveLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temporary") << "appsettings.json.Ab3xYz"
                                   << "file" << true;
        QTest::newRow("digits only") << "appsettings.json.000000"
                                     << "file" << true;
        QTest::newRow("the file itself") << "appsettings.json"
                                         << "file" << false;
        QTest::newRow("moved aside") << "appsettings.json.kaputt"
                                     << "file" << false;
        QTest::newRow("backup") << "appsettings.json.bak"
                                << "file" << false;
        QTest::newRow("five characters") << "appsettings.json.Ab3xY"
                                         << "file" << false;
        QTest::newRow("seven characters") << "appsettings.json.Ab3xYz7"
                                          << "file" << false;
        QTest::newRow("not a letter") << "appsettings.json.Ab-xYz"
                                      << "file" << false;
        QTest::newRow("another file's") << "profiles.json.Ab3xYz"
                                        << "file" << false;
        QTest::newRow("name as a prefix") << "xappsettings.json.Ab3xYz"
                                          << "file" << false;
        QTest::newRow("folder") << "appsettings.json.Qwerty"
                                << "folder" << false;
        QTest::newRow("link") << "appsettings.json.Zz9Zz9"
                              << "link" << false;
        QTest::newRow("pipe") << "appsettings.json.Pp1Pp1"
                              << "pipe" << false;
    }

    void removeSaveLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString entry = path(name);
        test::writeFile(path("elsewhere.txt"), "keep");
        if (kind == "file")
            test::writeFile(entry, "{\"half\": ");
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(entry));
        else if (kind == "link")
            QVERIFY(QFile::link(path("elsewhere.txt"), entry));
        else
            test::makePipe(entry);

        const QStringList gone = datafile::removeSaveLeftovers(test::dataFolder(), "appsettings.json");
        QCOMPARE(gone, removed ? QStringList(name) : QStringList());
        QCOMPARE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !removed);
        QVERIFY(QFileInfo::exists(path("elsewhere.txt")));
    }
};

QTEST_GUILESS_MAIN(TestJsonDataFile)
#include "tst_json_data_file.moc"
