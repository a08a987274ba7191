#pragma once

#include "core/source_text.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// What an update download may fetch and how its files are named: pure functions, so a table test
// reaches every case without a server.
namespace klarvis {

// The URL names a user or a password: a request to it would send them. `reason` says so.
bool carriesUserInfo(const QUrl& url, SourceText* reason = nullptr);
// First failing check of the download-URL policy against the downloads base URL; `reason` says
// which check refused.
bool isAllowedDownloadUrl(const QUrl& url, const QUrl& base, QString* reason = nullptr);
// The same with the reason untranslated, for a text shown in the language of the moment.
bool isAllowedDownloadUrl(const QUrl& url, const QUrl& base, SourceText* reason);
// The digest has the form of a SHA-256 in hex.
bool isWellFormedDigest(const QString& sha256);
// The digest has the right form and the URL passes the URL policy.
bool canDownload(const QUrl& url, const QString& sha256, const QUrl& base, QString* reason = nullptr);
bool canDownload(const QUrl& url, const QString& sha256, const QUrl& base, SourceText* reason);

// The package's file name for a version; empty when the version leaves nothing to name a file with.
QString setupFileNameFor(const QString& version);
QString signatureFileNameFor(const QString& packageFileName);
QUrl signatureUrlFor(const QUrl& packageUrl);
// Whether `fileName` is a name setupFileNameFor or signatureFileNameFor gives, case as written: the
// only names in the updates folder that the program takes for its own packages and signatures.
bool isInstallerFileName(const QString& fileName);

} // namespace klarvis
