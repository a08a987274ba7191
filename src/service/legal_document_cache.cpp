/*
 * Keeps both legal texts, their versions and the time of fetching in one JSON file. Loading is
 * lenient about single fields but moves an unusable file out of the way, while saving measures the
 * finished JSON before it touches the disk. Both sides use the same size bound.
 */
#include "service/legal_document_cache.h"

#include "core/json_data_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace klarvis {

namespace {

constexpr auto kLogTag = "LegalDocumentCache";

// A missing field and one of another type both read as empty, so one bad field does not spoil the
// rest.
QString textOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

QString LegalDocumentCache::cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/legal-docs.json");
}

// Measures by really serialising the text, since escapes make it longer: a"b has three characters,
// is written as ["a\"b"] in eight bytes and so counts as four.
qint64 LegalDocumentCache::storedSize(const QString& markdown)
{
    // Escapes as the file writes them; the array adds its brackets and the quotes, four bytes.
    return QJsonDocument(QJsonArray{markdown}).toJson(QJsonDocument::Compact).size() - 4;
}

bool LegalDocumentCache::load(LegalDocuments& docs)
{
    const QString path = cachePath();
    const datafile::ReadResult read = datafile::readObject(path, kMaxFileBytes);
    // No file is the normal state before the first save, so nothing is moved or logged here.
    if (read.status == datafile::ReadStatus::Missing)
        return false;
    if (read.status != datafile::ReadStatus::Ok) {
        datafile::moveAside(path, QLatin1String(kLogTag));
        return false;
    }
    const QJsonObject& object = read.object;
    docs.eulaVersion = textOf(object, "eulaVersion");
    // The fallback keys are read but never written by save, so the next save leaves only the eula
    // keys.
    if (docs.eulaVersion.isEmpty())
        docs.eulaVersion = textOf(object, "agbVersion");
    docs.eulaMarkdown = textOf(object, "eulaMarkdown");
    if (docs.eulaMarkdown.isEmpty())
        docs.eulaMarkdown = textOf(object, "agbMarkdown");
    docs.privacyVersion = textOf(object, "privacyVersion");
    docs.privacyMarkdown = textOf(object, "privacyMarkdown");
    docs.fetchedAt = QDateTime::fromString(textOf(object, "fetchedAt"), Qt::ISODate);
    // Versions and time may be missing; `docs` is filled even when this returns false.
    return !docs.eulaMarkdown.isEmpty() && !docs.privacyMarkdown.isEmpty();
}

bool LegalDocumentCache::save(const LegalDocuments& docs)
{
    const QDateTime fetchedAt = docs.fetchedAt.isValid() ? docs.fetchedAt : QDateTime::currentDateTimeUtc();
    QJsonObject object;
    object.insert(QStringLiteral("eulaVersion"), docs.eulaVersion);
    object.insert(QStringLiteral("eulaMarkdown"), docs.eulaMarkdown);
    object.insert(QStringLiteral("privacyVersion"), docs.privacyVersion);
    object.insert(QStringLiteral("privacyMarkdown"), docs.privacyMarkdown);
    object.insert(QStringLiteral("fetchedAt"), fetchedAt.toUTC().toString(Qt::ISODate));
    // Two texts at kMaxTextBytes take 2 x 2064384 bytes, which leaves 65536 of the 4194304 for
    // versions, keys and indentation.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A file past the bound would be set aside as damaged at the next start.
    if (text.size() > kMaxFileBytes) {
        qWarning().noquote() << "[LegalDocumentCache] kann legal-docs.json nicht schreiben:"
                             << QStringLiteral("%1 Bytes, mehr als %2").arg(text.size()).arg(kMaxFileBytes);
        return false;
    }
    const datafile::WriteResult result = datafile::writeBytes(cachePath(), text);
    if (!result.ok()) {
        const QString reason = result.status == datafile::WriteStatus::FolderFailed
            ? QStringLiteral("Ordner nicht anlegbar: %1").arg(result.error)
            : result.error;
        qWarning().noquote() << "[LegalDocumentCache] kann legal-docs.json nicht schreiben:" << reason;
        return false;
    }
    return true;
}

bool LegalDocumentCache::clear()
{
    QFile file(cachePath());
    // No file counts as cleared; false means that an existing one could not be removed.
    return !file.exists() || file.remove();
}

} // namespace klarvis
