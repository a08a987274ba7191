#include "fixtures/signed_update.h"
#include "fixtures/test_app.h"
#include "fixtures/test_bytes.h"
#include "service/package_identity.h"

#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;
using klarvis::test::SignedUpdate;

class TestPackageIdentity : public QObject
{
    Q_OBJECT

private:
    SignedUpdate m_update;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QVERIFY(m_dir.isValid());
    }

    void parsesFields_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::newRow("both") << QByteArray("Package: klarvis\nVersion: 1.2.0\n") << "klarvis"
                              << "1.2.0";
        QTest::newRow("blanks around values") << QByteArray("Package:   klarvis  \nVersion:\t1.2.0\n") << "klarvis"
                                              << "1.2.0";
        QTest::newRow("version missing") << QByteArray("Package: klarvis\n") << "klarvis"
                                         << "";
        // A continuation line cannot pose as a field, nor a second field replace the first.
        QTest::newRow("continuation and repeat")
            << QByteArray("Package: klarvis\n Version: 9.9.9\nVersion: 1.0.0\nPackage: andere\n") << "klarvis"
            << "1.0.0";
        QTest::newRow("nothing") << QByteArray() << ""
                                 << "";
    }

    void parsesFields()
    {
        QFETCH(QByteArray, output);
        const PackageFields fields = parsePackageFields(output);
        QTEST(fields.package, "package");
        QTEST(fields.version, "version");
    }

    void offeredPackage_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("reason"); // empty: accepted
        QTest::newRow("the offer") << "klarvis"
                                   << "1.2.0"
                                   << "1.2.0"
                                   << "";
        QTest::newRow("an old release offered as new") << "klarvis"
                                                       << "1.0.0"
                                                       << "9.9.9"
                                                       << "Version 1.0.0 statt 9.9.9";
        QTest::newRow("another package") << "klarvis-hostile"
                                         << "9.9.9"
                                         << "9.9.9"
                                         << "Paket \"klarvis-hostile\" statt \"klarvis\"";
        QTest::newRow("name in other letter case") << "KlarVis"
                                                   << "1.2.0"
                                                   << "1.2.0"
                                                   << "Paket \"KlarVis\" statt \"klarvis\"";
        QTest::newRow("a Debian revision on top") << "klarvis"
                                                  << "1.2.0-1"
                                                  << "1.2.0"
                                                  << "Version 1.2.0-1 statt 1.2.0";
        QTest::newRow("the installed version, offered as itself")
            << "klarvis"
            << "1.1.1"
            << "1.1.1"
            << "Version 1.1.1 ist nicht neuer als die installierte 1.1.1";
        QTest::newRow("an older version, offered as itself")
            << "klarvis"
            << "1.0.0"
            << "1.0.0"
            << "Version 1.0.0 ist nicht neuer als die installierte 1.1.1";
        QTest::newRow("an overlong version is cut in the reason")
            << "klarvis" << QStringLiteral("1.0.0+") + QString(200, QLatin1Char('a')) << "1.2.0"
            << QStringLiteral("Version 1.0.0+") + QString(58, QLatin1Char('a')) + QStringLiteral("… statt 1.2.0");
    }

    void offeredPackage()
    {
        QFETCH(QString, package);
        QFETCH(QString, version);
        QFETCH(QString, offered);
        QFETCH(QString, reason);
        QString actual;
        QCOMPARE(isOfferedPackage(PackageFields{package, version}, QStringLiteral("klarvis"), offered,
                                  QStringLiteral("1.1.1"), &actual),
                 reason.isEmpty());
        QCOMPARE(actual, reason);
    }

    // The fields come from the package's own control archive, whatever its file is called.
    void readsRealPackages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::newRow("this application") << "klarvis" << true << "klarvis"
                                          << "9.9.9";
        QTest::newRow("another package") << "klarvis-hostile" << true << "klarvis-hostile"
                                         << "1.0.0";
        QTest::newRow("not a package") << "random" << false << ""
                                       << "";
        QTest::newRow("missing file") << "missing" << false << ""
                                      << "";
        QTest::newRow("relative path") << "relative" << false << ""
                                       << "";
    }

    void readsRealPackages()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QString path = m_dir.filePath(QStringLiteral("klarVis-9.9.9-linux-x64.deb"));
        if (kind == QLatin1String("random")) {
            test::writeFile(path, test::randomBytes(4096));
        } else if (kind == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("fehlt.deb"));
        } else if (kind == QLatin1String("relative")) {
            path = QStringLiteral("--version");
        } else {
            QFETCH(QString, version);
            const QByteArray package = m_update.debianPackage(kind, version, 1024);
            QVERIFY(!package.isEmpty());
            test::writeFile(path, package);
        }
        if (!readable)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(
                                     QStringLiteral("^\\[UpdateDownload\\] Paketangaben nicht lesbar: ")));
        PackageFields fields;
        QString reason;
        QCOMPARE(readPackageFields(path, &fields, &reason), readable);
        QCOMPARE(reason, readable ? QString() : QStringLiteral("Paketangaben nicht lesbar"));
        if (readable) {
            QTEST(fields.package, "package");
            QTEST(fields.version, "version");
        }
    }
};

QTEST_MAIN(TestPackageIdentity)
#include "tst_package_identity.moc"
