/*
 * Runs the installer signature check against packages signed by a throwaway authority and compares
 * verdict, reason and reported signer. One string, the `how` of a table row, drives a case: it
 * picks the signer, the authority and the damage done to the package. The signers are issued once
 * before all tests, while each case writes a package of its own into a temporary directory. Two
 * further tests cover the default trust and trust that cannot be read.
 */
#include "fixtures/test_bytes.h"
#include "fixtures/test_code_signing.h"
#include "service/installer_signature.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;
using klarvis::test::randomBytes;
using klarvis::test::readFile;
using klarvis::test::TestSigningAuthority;

namespace {

const QString kSigner = QStringLiteral("Orvantis Code Signing");
// Where a tampered package differs from what was signed.
constexpr qsizetype kTamperedAt = 1234;

} // namespace

class TestInstallerSignature : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSigningAuthority> m_ca;
    // Its certificate is never passed to the check, so what it signs has a chain ending outside
    // the given trust.
    std::unique_ptr<TestSigningAuthority> m_otherCa;
    // The keys are the same words as the `how` values, so a row finds its signer by name.
    QHash<QString, TestSigningAuthority::Signer> m_signers;
    QTemporaryDir m_dir;
    // Counts up so that each package gets a fresh name, first klarVis-1-linux-x64.deb, then
    // klarVis-2. A reused name could let the unsigned case find the signature file of an earlier
    // row.
    int m_files = 0;

    // A package signed as `how` says, returned with its path.
    QString makePackage(const QString& how)
    {
        const QString path = m_dir.filePath(QStringLiteral("klarVis-%1-linux-x64.deb").arg(++m_files));
        QByteArray content = randomBytes(70000);
        // The byte a tampering changes holds what a fixed overwrite would write, as one package in
        // 256 draws it: the tampering below changes it all the same.
        if (how == QLatin1String("tampered"))
            content[kTamperedAt] = 'X';
        // Failures in this helper come back as an empty path, since QVERIFY returns without a
        // value and cannot be used here. The caller checks for it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        // Closing writes out what is still buffered, before signing works on the file through its
        // path.
        file.close();
        if (how == QLatin1String("unsigned"))
            return path;
        // These two cases bypass the authority and write the signature file next to the package
        // themselves. It stays at zero bytes for the empty one.
        if (how == QLatin1String("empty signature") || how == QLatin1String("garbage signature")) {
            QFile signature(path + QStringLiteral(".p7s"));
            signature.open(QIODevice::WriteOnly);
            if (how == QLatin1String("garbage signature"))
                signature.write("kein CMS");
            return path;
        }
        // Tampered and missing packages start out properly signed, so the later damage is the only
        // reason left to refuse them.
        const QString signerKey =
            how == QLatin1String("tampered") || how == QLatin1String("missing package") ? QStringLiteral("valid") : how;
        TestSigningAuthority& ca = how == QLatin1String("untrusted") ? *m_otherCa : *m_ca;
        if (!ca.sign(path, m_signers.value(signerKey)))
            return {};
        // The change must come after signing. ReadWrite keeps the existing content, where
        // WriteOnly would truncate the file.
        if (how == QLatin1String("tampered")) {
            // Another value than the byte holds, so the package differs from the signed one in
            // every run.
            if (!file.open(QIODevice::ReadWrite) || !file.seek(kTamperedAt))
                return {};
            // peek leaves the position at kTamperedAt, so the write below replaces that very byte.
            // The 'X' there, 0x58, becomes 0xA7, and the file size stays the same.
            const QByteArray held = file.peek(1);
            if (held.size() != 1 || file.write(QByteArray(1, char(~held[0]))) != 1)
                return {};
            file.close();
            if (readFile(path) == content)
                return {};
        }
        if (how == QLatin1String("missing package"))
            QFile::remove(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        m_ca = std::make_unique<TestSigningAuthority>();
        m_otherCa = std::make_unique<TestSigningAuthority>(QStringLiteral("Other CA"));
        // QVERIFY leaves the function on failure, so nothing is issued by an authority that could
        // not be set up.
        QVERIFY(m_ca->isValid() && m_otherCa->isValid());
        m_signers.insert(QStringLiteral("valid"), m_ca->issue(kSigner));
        m_signers.insert(QStringLiteral("lower case"), m_ca->issue(kSigner.toLower()));
        m_signers.insert(QStringLiteral("other signer"), m_ca->issue(QStringLiteral("Fremde Firma")));
        // An empty name yields the certificate for the case where no signer can be read.
        m_signers.insert(QStringLiteral("no common name"), m_ca->issue({}));
        m_signers.insert(QStringLiteral("expired"), m_ca->issue(kSigner, TestSigningAuthority::Validity::Expired));
        m_signers.insert(QStringLiteral("no code signing"),
                         m_ca->issue(kSigner, TestSigningAuthority::Validity::Current, false));
        // Carries the expected name, so the refusal can only come from the chain and not from the
        // name.
        m_signers.insert(QStringLiteral("untrusted"), m_otherCa->issue(kSigner));
        for (const auto& signer : std::as_const(m_signers))
            QVERIFY(!signer.isNull());
    }

    void verdicts_data()
    {
        // The values of each row below must follow the order and types of these columns.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expectedSigner");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason"); // a prefix of the reason
        QTest::addColumn<QString>("signerOut");

        QTest::newRow("valid") << "valid" << kSigner << true << "" << kSigner;
        // The name comparison ignores letter case, yet the signer is reported as the certificate
        // spells it.
        QTest::newRow("signer in other letter case") << "lower case" << kSigner << true << "" << kSigner.toLower();
        QTest::newRow("unsigned") << "unsigned" << kSigner << false << "Datei ist nicht signiert"
                                  << "";
        QTest::newRow("empty signature file") << "empty signature" << kSigner << false << "Datei ist nicht signiert"
                                              << "";
        QTest::newRow("not a signature") << "garbage signature" << kSigner << false
                                         << "Signaturpruefung fehlgeschlagen (0x"
                                         << "";
        QTest::newRow("tampered") << "tampered" << kSigner << false << "Signatur passt nicht zum Inhalt der Datei"
                                  << "";
        QTest::newRow("expired") << "expired" << kSigner << false << "Zertifikat ist abgelaufen"
                                 << "";
        QTest::newRow("untrusted chain") << "untrusted" << kSigner << false
                                         << "Zertifikatskette endet nicht bei einer vertrauten Stelle"
                                         << "";
        QTest::newRow("no code-signing usage")
            << "no code signing" << kSigner << false << "Signaturpruefung fehlgeschlagen (0x0000001a)"
            << "";
        // The name is compared only after the signature itself holds, so the caller learns who
        // signed although the package is refused.
        QTest::newRow("other signer") << "other signer" << kSigner << false
                                      << "signiert von \"Fremde Firma\", erwartet wird \"Orvantis Code Signing\""
                                      << "Fremde Firma";
        QTest::newRow("no common name") << "no common name" << kSigner << false
                                        << "Aussteller der Signatur nicht lesbar"
                                        << "";
        // An empty expectation matches nobody; it does not switch the name comparison off.
        QTest::newRow("empty expected signer")
            << "valid"
            << "" << false << "signiert von \"Orvantis Code Signing\", erwartet wird \"\"" << kSigner;
        QTest::newRow("package gone") << "missing package" << kSigner << false << "Signaturpruefung fehlgeschlagen (0x"
                                      << "";
    }

    void verdicts()
    {
        QFETCH(QString, how);
        QFETCH(QString, expectedSigner);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        QFETCH(QString, signerOut);
        const QString path = makePackage(how);
        QVERIFY(!path.isEmpty());

        // The marker shows that an accepted package leaves the error text alone.
        QString error = QStringLiteral("untouched");
        QString signer;
        QCOMPARE(verifyInstallerSignature(path, expectedSigner, &error, &signer, m_ca->certificatePem()), accepted);
        if (accepted)
            QCOMPARE(error, QStringLiteral("untouched"));
        else
            QVERIFY2(error.startsWith(reason), qPrintable(error));
        QCOMPARE(signer, signerOut);
    }

    // Without certificates of its own the check trusts only the pinned maker certificate.
    void pinnedCertificateIsTheDefault()
    {
        QVERIFY(pinnedInstallerCertificates().contains("BEGIN CERTIFICATE"));
        QVERIFY(!pinnedInstallerCertificates().contains("PRIVATE KEY"));
        const QString path = makePackage(QStringLiteral("valid"));
        QString error;
        // Leaving out the last argument selects the pinned certificate. The package is sound and
        // bears the right name, but its test authority is not pinned, so the chain is refused.
        QVERIFY(!verifyInstallerSignature(path, kSigner, &error));
        QCOMPARE(error, QStringLiteral("Zertifikatskette endet nicht bei einer vertrauten Stelle"));
    }

    void unusableTrustRefuses()
    {
        const QString path = makePackage(QStringLiteral("valid"));
        QString error;
        // Trust that holds no certificate must end in a refusal. The null pointer shows that a
        // caller may do without the signer's name.
        QVERIFY(!verifyInstallerSignature(path, kSigner, &error, nullptr, "kein Zertifikat"));
        QVERIFY2(error.startsWith(QStringLiteral("Signaturpruefung fehlgeschlagen (0x")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestInstallerSignature)
#include "tst_installer_signature.moc"
