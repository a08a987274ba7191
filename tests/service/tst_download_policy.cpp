/*
 * Checks the rules a package download has to meet: which addresses lie beneath the configured base
 * address, what a SHA-256 digest must look like, which file name a version yields and where a
 * package's signature is found. Each test is a table: a _data function fills the rows, and Qt Test
 * runs the function of the same name once per row, which fetches its columns by name. No server is
 * started; the functions under test get plain values and their results are compared. Refusal texts
 * are compared word for word, so a changed message needs its rows changed too.
 */
#include "service/download_policy.h"

#include <QCryptographicHash>
#include <QTest>

using namespace klarvis;

namespace {

// toHex() writes lowercase, two digits for each of the 32 bytes, so the result is 64 characters
// long. The digest rows below are cut from that.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestDownloadPolicy : public QObject
{
    Q_OBJECT

private slots:
    void urlPolicy_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason"); // empty: allowed

        // The base has a path without a trailing slash. The rows below need it to count as a whole
        // folder name, not as a text prefix.
        const QString base = QStringLiteral("https://dl.example.org/klarvis");
        QTest::newRow("inside the base path") << base << "https://dl.example.org/klarvis/1.2/x.deb"
                                              << "";
        QTest::newRow("empty") << base << ""
                               << "Adresse ist ungültig";
        // Ports end at 65535, so QUrl calls this address invalid even in tolerant mode. It gets
        // the same message as an empty one.
        QTest::newRow("invalid") << base << "https://dl.example.org:99999/klarvis/x"
                                 << "Adresse ist ungültig";
        // An empty base leaves no host to compare with, so even a well-formed https address is
        // refused: a missing setting blocks downloads and does not open them to every host.
        QTest::newRow("no base host") << ""
                                      << "https://dl.example.org/klarvis/x"
                                      << "kein Download-Host konfiguriert";
        QTest::newRow("http") << base << "http://dl.example.org/klarvis/x"
                              << "nur https erlaubt, Adresse nutzt \"http\"";
        QTest::newRow("ftp") << base << "ftp://dl.example.org/klarvis/x"
                             << "nur https erlaubt, Adresse nutzt \"ftp\"";
        QTest::newRow("user name") << base << "https://user@dl.example.org/klarvis/x"
                                   << "Adresse enthält Benutzerangaben";
        QTest::newRow("user and password") << base << "https://u:p@dl.example.org/klarvis/x"
                                           << "Adresse enthält Benutzerangaben";
        QTest::newRow("other host") << base << "https://evil.example.org/klarvis/x"
                                    << "Host weicht ab: \"evil.example.org\" statt \"dl.example.org\"";
        // Host names are compared without regard to letter case, while the path further down is
        // not.
        QTest::newRow("host in capitals") << base << "https://DL.EXAMPLE.ORG/klarvis/x"
                                          << "";
        // The base names no port and so stands for 443, the default of https. That is the number
        // the message must show.
        QTest::newRow("other port") << base << "https://dl.example.org:8443/klarvis/x"
                                    << "Port weicht ab: 8443 statt 443";
        QTest::newRow("port 443 named") << base << "https://dl.example.org:443/klarvis/x"
                                        << "";
        // The default port counts the same whether the base or the address spells it out.
        QTest::newRow("base names 443") << "https://dl.example.org:443/klarvis"
                                        << "https://dl.example.org/klarvis/x"
                                        << "";
        // The text starts with /klarvis/, yet the path resolves to /secret. A prefix comparison
        // alone would let it through.
        QTest::newRow("dot dot") << base << "https://dl.example.org/klarvis/../secret"
                                 << "Pfad enthält \"..\"";
        // %2E is an encoded dot, so the check has to look at the decoded path.
        QTest::newRow("encoded dot dot") << base << "https://dl.example.org/klarvis/%2E%2E/secret"
                                         << "Pfad enthält \"..\"";
        QTest::newRow("outside the base path") << base << "https://dl.example.org/other/x"
                                               << "Pfad liegt außerhalb von \"/klarvis\"";
        // Only a slash or the end of the path may follow the base path; here a hyphen does.
        QTest::newRow("prefix of a sibling folder") << base << "https://dl.example.org/klarvis-private/x"
                                                    << "Pfad liegt außerhalb von \"/klarvis\"";
        QTest::newRow("prefix of a longer name") << base << "https://dl.example.org/klarvisx"
                                                 << "Pfad liegt außerhalb von \"/klarvis\"";
        QTest::newRow("base path with slash") << "https://dl.example.org/klarvis/"
                                              << "https://dl.example.org/klarvis/x"
                                              << "";
        QTest::newRow("base path letter case") << base << "https://dl.example.org/KlarVis/x"
                                               << "Pfad liegt außerhalb von \"/klarvis\"";
        // Decoded, this reads /klarvis/../x. Two refusals fit, the dots and the encoded slash, and
        // the one about the dots must win, which fixes the order of those checks.
        QTest::newRow("encoded slash") << base << "https://dl.example.org/klarvis%2F..%2Fx"
                                       << "Pfad enthält \"..\"";
        // One segment for a client can be two folders for a server that decodes %2F, so the form
        // is refused even without dots.
        QTest::newRow("encoded slash alone") << base << "https://dl.example.org/klarvis/a%2Fb"
                                             << "Pfad enthält einen Backslash oder einen kodierten Schrägstrich";
        QTest::newRow("encoded backslash") << base << "https://dl.example.org/klarvis/a%5Cb"
                                           << "Pfad enthält einen Backslash oder einen kodierten Schrägstrich";
        // Without a base path, or with just "/", every folder of the host lies inside it.
        QTest::newRow("empty base path") << "https://dl.example.org"
                                         << "https://dl.example.org/any/x"
                                         << "";
        QTest::newRow("root base path") << "https://dl.example.org/"
                                        << "https://dl.example.org/any/x"
                                        << "";
    }

    void urlPolicy()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QFETCH(QString, reason);
        // The starting text makes a refusal that forgets to set its reason fail the comparison
        // below.
        QString why = QStringLiteral("untouched");
        const bool allowed = isAllowedDownloadUrl(QUrl(url, QUrl::TolerantMode), QUrl(base, QUrl::TolerantMode), &why);
        // An empty reason column doubles as the expected verdict "allowed".
        QCOMPARE(allowed, reason.isEmpty());
        if (!allowed)
            QCOMPARE(why, reason);
    }

    void digestForm_data()
    {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<bool>("accepted");
        const QString good = sha256("x");
        QTest::newRow("lowercase") << good << true;
        QTest::newRow("capitals") << good.toUpper() << true;
        QTest::newRow("leading blank") << (QLatin1Char(' ') + good) << false;
        // In many pattern dialects "$" also matches before a final line feed, so this form needs
        // its own row.
        QTest::newRow("trailing line feed") << (good + QLatin1Char('\n')) << false;
        QTest::newRow("63 digits") << good.left(63) << false;
        // The length is right at 64, so only the check of the characters can refuse it.
        QTest::newRow("not hex") << (good.left(63) + QLatin1Char('g')) << false;
        QTest::newRow("empty") << QString() << false;
    }

    void digestForm()
    {
        QFETCH(QString, digest);
        QFETCH(bool, accepted);
        QString reason;
        const QUrl base(QStringLiteral("https://dl.example.org/klarvis"));
        // The address itself meets every rule, which leaves the digest as the only thing that
        // decides.
        QCOMPARE(canDownload(QUrl(QStringLiteral("https://dl.example.org/klarvis/x.deb")), digest, base, &reason),
                 accepted);
        if (!accepted)
            QCOMPARE(reason, QStringLiteral("Server hat keine gültige Prüfsumme geliefert"));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "1.2.0"
                               << "klarVis-1.2.0-linux-x64.deb";
        QTest::newRow("blank and slash") << "1.2.0 beta/2"
                                         << "klarVis-1.2.0beta2-linux-x64.deb";
        // Slashes go and dots stay, so "../../etc" becomes "....etc", a single file name that
        // leads to no other folder.
        QTest::newRow("path") << "../../etc"
                              << "klarVis-....etc-linux-x64.deb";
        // When no usable character remains the name is empty, not a name with a gap where the
        // version belongs.
        QTest::newRow("nothing left") << " /\\ "
                                      << "";
    }

    void fileNames()
    {
        QFETCH(QString, version);
        QFETCH(QString, fileName);
        QCOMPARE(setupFileNameFor(version), fileName);
    }

    void signatureBesideThePackage_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("signature");
        QTest::newRow("plain") << "https://dl.example.org/klarvis/x.deb"
                               << "https://dl.example.org/klarvis/x.deb.p7s";
        // The suffix belongs to the path and so goes before the query: x.deb?t=1 becomes
        // x.deb.p7s?t=1.
        QTest::newRow("query kept apart") << "https://dl.example.org/klarvis/x.deb?t=1"
                                          << "https://dl.example.org/klarvis/x.deb.p7s?t=1";
        QTest::newRow("encoded blank") << "https://dl.example.org/klarvis/a%20b.deb"
                                       << "https://dl.example.org/klarvis/a%20b.deb.p7s";
    }

    void signatureBesideThePackage()
    {
        QFETCH(QString, package);
        QFETCH(QString, signature);
        // Fully encoded output keeps %20 visible, so a blank decoded or encoded twice on the way
        // would show.
        QCOMPARE(signatureUrlFor(QUrl(package, QUrl::StrictMode)).toString(QUrl::FullyEncoded), signature);
        const QString name = QUrl(package).fileName();
        QCOMPARE(signatureFileNameFor(name), name + QStringLiteral(".p7s"));
    }
};

// Creates an application object without a GUI, so the test needs no display. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDownloadPolicy)
#include "tst_download_policy.moc"
