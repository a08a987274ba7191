#pragma once

#include <QByteArray>
#include <QString>

namespace klarvis {

// Checks the detached CMS signature "<path>.p7s" of the package at `path`: the signature must
// cover the package's bytes, lead to one of the trusted certificates (PEM; empty means the pinned
// maker certificate), be made by a certificate for code signing and name `expectedSigner` as its
// common name (letter case ignored). Fails closed: any error refuses with a reason in `errorOut`.
// `signerOut` receives the common name once the signature and its chain are verified. Reads the
// package once; blocks the calling thread for that long, touches no shared state.
bool verifyInstallerSignature(const QString& path, const QString& expectedSigner, QString* errorOut = nullptr,
                              QString* signerOut = nullptr, const QByteArray& trustedCertificatesPem = {});

// The pinned maker certificate (PEM), embedded in the resources.
QByteArray pinnedInstallerCertificates();

} // namespace klarvis
