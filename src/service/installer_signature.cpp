/*
 * Checks a package against the detached CMS signature in its ".p7s" neighbour, in stages that each
 * end the check with a translated reason: parse the signature, build a store of trusted
 * certificates, hash the package, follow each signer's chain, check the key's purpose and last
 * compare the name. The stages share OpenSSL's per-thread error queue, which is emptied at the
 * start and after each failure whose code is reported, so a reason comes from the step that
 * failed. The order matters, as the signers can only be asked for after the content has verified.
 */
#include "service/installer_signature.h"

#include <QCoreApplication>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace klarvis {

namespace {

// Tested before the file is read, so a larger file never reaches memory and the size always fits
// the int that OpenSSL takes.
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

// The free function is a template argument rather than a stored pointer, so the owning pointers
// below carry no extra state.
template <typename T, void (*Free)(T*)>
struct Deleter
{
    void operator()(T* p) const
    {
        Free(p);
    }
};
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, Deleter<CMS_ContentInfo, CMS_ContentInfo_free>>;
using StorePtr = std::unique_ptr<X509_STORE, Deleter<X509_STORE, X509_STORE_free>>;
using StoreCtxPtr = std::unique_ptr<X509_STORE_CTX, Deleter<X509_STORE_CTX, X509_STORE_CTX_free>>;

// For lists whose entries the caller owns as well: drops one reference on each certificate, then
// frees the list.
void freeCertificates(STACK_OF(X509) * certificates)
{
    sk_X509_pop_free(certificates, X509_free);
}
// For lists that only borrow their entries: frees the list alone, since the certificates still
// belong to the CMS structure and would otherwise be released twice.
void freeSignerList(STACK_OF(X509) * certificates)
{
    sk_X509_free(certificates);
}
using CertificatesPtr = std::unique_ptr<STACK_OF(X509), Deleter<STACK_OF(X509), freeCertificates>>;
using SignerListPtr = std::unique_ptr<STACK_OF(X509), Deleter<STACK_OF(X509), freeSignerList>>;

QString notSigned()
{
    return QCoreApplication::translate("Authenticode", "Datei ist nicht signiert");
}

// The code is shown as eight hex digits padded with zeros: 26 becomes 0x0000001a.
QString otherFailure(unsigned long code)
{
    return QCoreApplication::translate("Authenticode", "Signaturpruefung fehlgeschlagen (0x%1)")
        .arg(static_cast<quint32>(code), 8, 16, QLatin1Char('0'));
}

// The first error of the thread's OpenSSL queue, which is emptied; 0 when there is none.
unsigned long takeError()
{
    const unsigned long code = ERR_peek_error();
    ERR_clear_error();
    return code;
}

// Returns false so that a caller can store the reason and leave in one statement; a null errorOut
// just drops the text.
bool refuse(QString* errorOut, const QString& reason)
{
    if (errorOut)
        *errorOut = reason;
    return false;
}

// Null when not one certificate could be added, which makes the caller refuse instead of checking
// against an empty store.
StorePtr trustStore(const QByteArray& pem)
{
    StorePtr store(X509_STORE_new());
    if (!store)
        return {};
    BioPtr bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    int added = 0;
    // Reads one certificate after another until the text ends or a block does not parse; those
    // added before that point stay in the store.
    while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        if (X509_STORE_add_cert(store.get(), certificate) == 1)
            ++added;
        // The store holds its own reference, so this one is released whether or not the
        // certificate was added.
        X509_free(certificate);
    }
    ERR_clear_error(); // the end of the PEM text reads as an error
    return added > 0 ? std::move(store) : StorePtr();
}

QString commonName(X509* certificate)
{
    const X509_NAME* subject = X509_get_subject_name(certificate);
    // Starting from -1 searches from the beginning, so the first common name counts when the
    // subject has several.
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return {};
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* utf8 = nullptr;
    // Converts whatever string type the certificate uses into a newly allocated UTF-8 buffer,
    // which has to be given back with OPENSSL_free; a negative length means that nothing was
    // allocated.
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return {};
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length).trimmed();
    OPENSSL_free(utf8);
    return name;
}

// The two extensions are treated differently when absent: without an extended key usage the
// certificate is refused, without a key usage it passes. One that lists code signing but has a key
// usage lacking digital signature is refused too.
bool isForCodeSigning(X509* certificate)
{
    const uint32_t flags = X509_get_extension_flags(certificate);
    if (!(flags & EXFLAG_XKUSAGE) || !(X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN))
        return false;
    return !(flags & EXFLAG_KUSAGE) || (X509_get_key_usage(certificate) & KU_DIGITAL_SIGNATURE);
}

// Checks that the signer's certificate leads to a trusted one, using the certificates the
// signature carries as intermediates; the reason of a refusal otherwise.
QString chainFailure(X509* signer, X509_STORE* store, STACK_OF(X509) * intermediates)
{
    // The intermediates come from the signature itself and only help to build the path; trust
    // comes from the store alone.
    StoreCtxPtr context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store, signer, intermediates) != 1)
        return otherFailure(takeError());
    if (X509_verify_cert(context.get()) == 1)
        return {};
    // The verdict is kept in the context, not in the error queue; the queue is emptied so that
    // leftovers do not show up as the reason of a later failure.
    const int error = X509_STORE_CTX_get_error(context.get());
    ERR_clear_error();
    switch (error) {
    case X509_V_ERR_CERT_HAS_EXPIRED: return QCoreApplication::translate("Authenticode", "Zertifikat ist abgelaufen");
    // These all mean that no path to a certificate in the store was found, so they share one
    // message.
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_CERT_UNTRUSTED:
        return QCoreApplication::translate("Authenticode", "Zertifikatskette endet nicht bei einer vertrauten Stelle");
    default: return otherFailure(static_cast<unsigned long>(error));
    }
}

} // namespace

QByteArray pinnedInstallerCertificates()
{
    QFile file(QStringLiteral(":/installer-signing-ca.pem"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool verifyInstallerSignature(const QString& path, const QString& expectedSigner, QString* errorOut, QString* signerOut,
                              const QByteArray& trustedCertificatesPem)
{
    // Errors left on this thread by earlier OpenSSL use would otherwise be reported as the cause
    // of a failure here.
    ERR_clear_error();

    QFile signatureFile(path + QStringLiteral(".p7s"));
    if (!signatureFile.exists())
        return refuse(errorOut, notSigned());
    if (!signatureFile.open(QIODevice::ReadOnly) || signatureFile.size() > kMaxSignatureBytes)
        return refuse(errorOut, otherFailure(static_cast<unsigned long>(signatureFile.error())));
    const QByteArray signature = signatureFile.readAll();
    if (signature.isEmpty())
        return refuse(errorOut, notSigned());

    // The memory BIO reads the array in place without copying it, so `signature` has to outlive
    // it.
    BioPtr signatureBio(BIO_new_mem_buf(signature.constData(), static_cast<int>(signature.size())));
    CmsPtr cms(d2i_CMS_bio(signatureBio.get(), nullptr));
    if (!cms)
        return refuse(errorOut, otherFailure(takeError()));
    // The type is tested first because only signed data has signer infos; a signed structure
    // without a signer counts as unsigned.
    if (OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed
        || sk_CMS_SignerInfo_num(CMS_get0_SignerInfos(cms.get())) < 1)
        return refuse(errorOut, notSigned());

    const QByteArray pem = trustedCertificatesPem.isEmpty() ? pinnedInstallerCertificates() : trustedCertificatesPem;
    StorePtr store = trustStore(pem);
    if (!store)
        return refuse(errorOut, otherFailure(takeError()));

    // The package's bytes stream once through the signature's digest.
    BioPtr content(BIO_new_file(QFile::encodeName(path).constData(), "rb"));
    if (!content)
        return refuse(errorOut, otherFailure(takeError()));
    // CMS_BINARY hashes the bytes as they are, without converting line endings. The chain is left
    // out here, hence the null store, because chainFailure checks it below with its own reasons.
    if (CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr, CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1) {
        const unsigned long code = takeError();
        if (ERR_GET_LIB(code) == ERR_LIB_CMS
            && (ERR_GET_REASON(code) == CMS_R_VERIFICATION_FAILURE
                || ERR_GET_REASON(code) == CMS_R_CONTENT_VERIFY_ERROR))
            return refuse(errorOut,
                          QCoreApplication::translate("Authenticode", "Signatur passt nicht zum Inhalt der Datei"));
        return refuse(errorOut, otherFailure(code));
    }

    // The signers are borrowed from `cms` and the carried certificates are references of our own,
    // hence the two pointer types; `cms` must stay alive while the signers are used.
    SignerListPtr signers(CMS_get0_signers(cms.get()));
    CertificatesPtr carried(CMS_get1_certs(cms.get()));
    if (!signers || sk_X509_num(signers.get()) < 1)
        return refuse(errorOut, otherFailure(takeError()));
    // Each signer has to pass both tests; a single one that fails refuses the package.
    for (int i = 0; i < sk_X509_num(signers.get()); ++i) {
        X509* signer = sk_X509_value(signers.get(), i);
        const QString reason = chainFailure(signer, store.get(), carried.get());
        if (!reason.isEmpty())
            return refuse(errorOut, reason);
        if (!isForCodeSigning(signer))
            return refuse(errorOut, otherFailure(X509_V_ERR_INVALID_PURPOSE));
    }

    const QString name = commonName(sk_X509_value(signers.get(), 0));
    // Set before the name is compared, so a caller also learns who signed when the name is not the
    // expected one.
    if (signerOut)
        *signerOut = name;
    if (name.isEmpty())
        return refuse(errorOut, QCoreApplication::translate("Authenticode", "Aussteller der Signatur nicht lesbar"));
    if (name.compare(expectedSigner, Qt::CaseInsensitive) != 0)
        return refuse(errorOut,
                      QCoreApplication::translate("Authenticode", "signiert von \"%1\", erwartet wird \"%2\"")
                          .arg(name, expectedSigner));
    return true;
}

} // namespace klarvis
