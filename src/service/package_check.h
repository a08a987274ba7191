#pragma once

#include "service/package_identity.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace klarvis {

// What the checks of a package file found.
struct PackageCheckResult
{
    bool readable = true; // the digest could be computed (when one was asked for)
    QString actualDigest; // when one was asked for
    bool signatureOk = false;
    QString reason;
    QString signer;
    // Checked only once the signature holds: what the package says it is.
    bool identityOk = false;
    QString identityReason;
    PackageFields fields;
};

// The checks of an installer package that read the whole file (its digest, its detached
// signature and what the package says it is) on a worker thread. The result comes back on the
// GUI thread; a check that was dropped or overtaken by a newer one reports nothing. GUI thread.
class PackageCheck : public QObject
{
    Q_OBJECT

public:
    explicit PackageCheck(QObject* parent = nullptr);

    // The signer's common name and the certificates the signature must lead to (empty: the
    // pinned maker certificate).
    void setTrust(const QString& expectedSigner, const QByteArray& trustedCertificatesPem);

    // The digest is computed and compared only when `expectedDigest` is given; the signature is
    // checked only when it matches; the package must say it is `version` of `packageName`.
    void start(const QString& path, const QString& expectedDigest, const QString& packageName, const QString& version,
               std::function<void(const PackageCheckResult&)> done);
    // The running check's result is dropped.
    void drop()
    {
        ++m_generation;
    }

private:
    quint64 m_generation = 0;
    QString m_expectedSigner;
    QByteArray m_trustedPem;
};

} // namespace klarvis
