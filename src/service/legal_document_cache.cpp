#include "service/legal_document_cache.h"

#include "core/json_data_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>

namespace klarvis {

namespace {

constexpr auto kLogTag = "LegalDocumentCache";
// Two documents of some hundred KiB at most; a larger file is set aside like a damaged one.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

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

bool LegalDocumentCache::load(LegalDocuments& docs)
{
    const QString path = cachePath();
    const datafile::ReadResult read = datafile::readObject(path, kMaxFileBytes);
    if (read.status == datafile::ReadStatus::Missing)
        return false;
    if (read.status != datafile::ReadStatus::Ok) {
        datafile::moveAside(path, QLatin1String(kLogTag));
        return false;
    }
    const QJsonObject& object = read.object;
    docs.eulaVersion = textOf(object, "eulaVersion");
    if (docs.eulaVersion.isEmpty())
        docs.eulaVersion = textOf(object, "agbVersion");
    docs.eulaMarkdown = textOf(object, "eulaMarkdown");
    if (docs.eulaMarkdown.isEmpty())
        docs.eulaMarkdown = textOf(object, "agbMarkdown");
    docs.privacyVersion = textOf(object, "privacyVersion");
    docs.privacyMarkdown = textOf(object, "privacyMarkdown");
    docs.fetchedAt = QDateTime::fromString(textOf(object, "fetchedAt"), Qt::ISODate);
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
    const datafile::WriteResult result = datafile::writeObject(cachePath(), object);
    if (!result.ok()) {
        qWarning() << "[LegalDocumentCache] kann legal-docs.json nicht schreiben:" << result.error;
        return false;
    }
    return true;
}

bool LegalDocumentCache::clear()
{
    QFile file(cachePath());
    return !file.exists() || file.remove();
}

} // namespace klarvis
