/*
 * Runs the checks of a downloaded package on a pool thread and hands the result back through the
 * application's event loop. Digest, signature and package identity build on each other, so a stage
 * that fails leaves the later ones undone. A counter raised by each start ties a result to its
 * call.
 */
#include "service/package_check.h"

#include "core/app_info.h"
#include "service/installer_signature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

namespace klarvis {

namespace {

// The digest of a whole file as lowercase hex; empty when it cannot be read.
QString fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Feeds the file through the hash in pieces, so a large package is not held in memory; a read
    // error gives an empty digest, not one of a partial file.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

PackageCheck::PackageCheck(QObject* parent)
    : QObject(parent)
{ }

void PackageCheck::setTrust(const QString& expectedSigner, const QByteArray& trustedCertificatesPem)
{
    m_expectedSigner = expectedSigner;
    m_trustedPem = trustedCertificatesPem;
}

void PackageCheck::start(const QString& path, const QString& expectedDigest, const QString& packageName,
                         const QString& version, std::function<void(const PackageCheckResult&)> done)
{
    // A newer start makes the result of an older one stale: its work still runs to the end, but
    // its callback is not called.
    const quint64 generation = ++m_generation;
    QPointer<PackageCheck> self(this);
    // Copied before the worker starts, so a later setTrust affects only the next start and the
    // worker reads no members.
    const QString signer = m_expectedSigner;
    const QByteArray pem = m_trustedPem;
    QThreadPool::globalInstance()->start([self, generation, path, expectedDigest, packageName, version, signer, pem,
                                          done] {
        PackageCheckResult result;
        if (!expectedDigest.isEmpty()) {
            result.actualDigest = fileDigest(path);
            result.readable = !result.actualDigest.isEmpty();
        }
        if (result.readable
            && (expectedDigest.isEmpty() || result.actualDigest.compare(expectedDigest, Qt::CaseInsensitive) == 0))
            result.signatureOk = verifyInstallerSignature(path, signer, &result.reason, &result.signer, pem);
        // A genuine signature says who made the package, not which package it is: an old release
        // is signed as well as the new one.
        if (result.signatureOk) {
            result.identityOk = readPackageFields(path, &result.fields, &result.identityReason)
                && isOfferedPackage(result.fields, packageName, version, AppInfo::version(), &result.identityReason);
        }
        // Posted to the application object, so `self` and the counter are looked at on its thread
        // and not on the pool's, and `done` runs there too.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, result, done] {
                if (self && self->m_generation == generation)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace klarvis
