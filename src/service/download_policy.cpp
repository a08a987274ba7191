/*
 * Decides whether an update may be fetched from a URL, and builds and recognises the file names of
 * packages and signatures. canDownload() checks the digest and then hands over to
 * isAllowedDownloadUrl(), whose checks run in a fixed order and stop at the first refusal. The
 * reason is written on refusal alone and stays untouched when the answer is yes. The QString
 * overloads run the SourceText ones and translate the result, so both forms decide alike.
 */
#include "service/download_policy.h"

#include <QRegularExpression>

namespace klarvis {

namespace {

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks at the call sites, or the
// translation would not be found.
SourceText policy(const char* source)
{
    return SourceText("UpdateDownload", source);
}

} // namespace

bool carriesUserInfo(const QUrl& url, SourceText* reason)
{
    if (url.userName().isEmpty() && url.password().isEmpty() && url.userInfo().isEmpty())
        return false;
    if (reason)
        *reason = policy(QT_TRANSLATE_NOOP("UpdateDownload", "Adresse enthält Benutzerangaben"));
    return true;
}

bool isAllowedDownloadUrl(const QUrl& url, const QUrl& base, SourceText* reason)
{
    auto refuse = [reason](const SourceText& text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (url.isEmpty() || !url.isValid())
        return refuse(policy(QT_TRANSLATE_NOOP("UpdateDownload", "Adresse ist ungültig")));
    // Without a base host there is nothing to compare with, so everything is refused. Later on, an
    // empty host would match an empty base host.
    if (!base.isValid() || base.host(QUrl::FullyDecoded).isEmpty())
        return refuse(policy(QT_TRANSLATE_NOOP("UpdateDownload", "kein Download-Host konfiguriert")));
    if (url.scheme() != QLatin1String("https"))
        return refuse(
            policy(QT_TRANSLATE_NOOP("UpdateDownload", "nur https erlaubt, Adresse nutzt \"%1\"")).arg(url.scheme()));
    if (carriesUserInfo(url, reason))
        return false;
    // Both hosts are taken in their ASCII (punycode) form, so an international name compares equal
    // however it was spelled.
    const QString host = url.host(QUrl::EncodeUnicode);
    const QString baseHost = base.host(QUrl::EncodeUnicode);
    if (host.compare(baseHost, Qt::CaseInsensitive) != 0)
        return refuse(
            policy(QT_TRANSLATE_NOOP("UpdateDownload", "Host weicht ab: \"%1\" statt \"%2\"")).arg(host).arg(baseHost));
    const int port = url.port(443);
    const int basePort = base.port(443);
    if (port != basePort)
        return refuse(policy(QT_TRANSLATE_NOOP("UpdateDownload", "Port weicht ab: %1 statt %2"))
                          .arg(qint64(port))
                          .arg(qint64(basePort)));
    // The decoded path shows dots written as "%2E%2E" as "..". The test below looks for the two
    // dots anywhere, so a name such as "a..b.deb" is refused as well.
    const QString path = url.path(QUrl::FullyDecoded);
    // An encoded slash or backslash could make a server see another folder than the one checked.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    if (path.contains(QLatin1String("..")) || path.contains(QLatin1Char('\\'))
        || encodedPath.contains(QLatin1String("%5C"), Qt::CaseInsensitive))
        return refuse(
            path.contains(QLatin1String(".."))
                ? policy(QT_TRANSLATE_NOOP("UpdateDownload", "Pfad enthält \"..\""))
                : policy(QT_TRANSLATE_NOOP("UpdateDownload",
                                           "Pfad enthält einen Backslash oder einen kodierten Schrägstrich")));
    if (encodedPath.contains(QLatin1String("%2F"), Qt::CaseInsensitive))
        return refuse(policy(
            QT_TRANSLATE_NOOP("UpdateDownload", "Pfad enthält einen Backslash oder einen kodierten Schrägstrich")));
    QString basePath = base.path(QUrl::FullyDecoded);
    // An empty base path or "/" stands for the whole host, and no folder is checked.
    if (!basePath.isEmpty() && basePath != QLatin1String("/")) {
        // The base path is a folder: "/klarvis" admits "/klarvis/…", not "/klarvis-private/…".
        if (!basePath.endsWith(QLatin1Char('/')))
            basePath += QLatin1Char('/');
        if (!path.startsWith(basePath))
            return refuse(policy(QT_TRANSLATE_NOOP("UpdateDownload", "Pfad liegt außerhalb von \"%1\""))
                              .arg(base.path(QUrl::FullyDecoded)));
    }
    return true;
}

bool canDownload(const QUrl& url, const QString& sha256, const QUrl& base, SourceText* reason)
{
    // The digest comes first, so its reason is the one given when the URL would be refused too.
    if (!isWellFormedDigest(sha256)) {
        if (reason)
            *reason = policy(QT_TRANSLATE_NOOP("UpdateDownload", "Server hat keine gültige Prüfsumme geliefert"));
        return false;
    }
    return isAllowedDownloadUrl(url, base, reason);
}

bool isAllowedDownloadUrl(const QUrl& url, const QUrl& base, QString* reason)
{
    SourceText text;
    const bool allowed = isAllowedDownloadUrl(url, base, &text);
    if (reason && !allowed)
        *reason = text.translated();
    return allowed;
}

bool canDownload(const QUrl& url, const QString& sha256, const QUrl& base, QString* reason)
{
    SourceText text;
    const bool allowed = canDownload(url, sha256, base, &text);
    if (reason && !allowed)
        *reason = text.translated();
    return allowed;
}

bool isWellFormedDigest(const QString& sha256)
{
    // 64 hex digits make 256 bits, in upper or lower case. \A and \z bind the whole text; "$"
    // would also match before a final line break.
    static const QRegularExpression form(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    return form.match(sha256).hasMatch();
}

QString setupFileNameFor(const QString& version)
{
    static const QRegularExpression refused(QStringLiteral("[^A-Za-z0-9._-]"));
    QString filtered = version;
    // Refused characters are dropped, not replaced: "1.2/3 beta" becomes "1.23beta" and gives
    // "klarVis-1.23beta-linux-x64.deb". No slash survives, so the name cannot lead into another
    // folder.
    filtered.remove(refused);
    if (filtered.isEmpty())
        return {};
    return QStringLiteral("klarVis-%1-linux-x64.deb").arg(filtered);
}

QString signatureFileNameFor(const QString& packageFileName)
{
    return packageFileName + QStringLiteral(".p7s");
}

// The signature lives beside the package; it is fetched from the package's address with ".p7s"
// appended to the path.
QUrl signatureUrlFor(const QUrl& packageUrl)
{
    QUrl url = packageUrl;
    // Taking the encoded path and setting it in strict mode keeps its escapes as they are:
    // "/a%20b.deb" becomes "/a%20b.deb.p7s". A query stays in place behind the path.
    url.setPath(packageUrl.path(QUrl::FullyEncoded) + QStringLiteral(".p7s"), QUrl::StrictMode);
    return url;
}

bool isInstallerFileName(const QString& fileName)
{
    // The character set matches what setupFileNameFor() lets through, so the two have to change
    // together. At least one version character is needed.
    static const QRegularExpression pattern(QStringLiteral("^klarVis-[A-Za-z0-9._-]+-linux-x64\\.deb(\\.p7s)?$"));
    return pattern.match(fileName).hasMatch();
}

} // namespace klarvis
