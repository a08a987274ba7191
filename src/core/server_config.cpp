#include "core/server_config.h"

#include "core/json_data_file.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace klarvis {

namespace {

// Three addresses and a product code; anything near this size is not such a file.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// A key that is missing, empty or not a string keeps the built-in value.
void overrideFrom(const QJsonObject& object, const char* key, QString& value)
{
    const QString text = object.value(QLatin1String(key)).toString();
    if (!text.isEmpty())
        value = text;
}

} // namespace

ServerConfigData ServerConfig::builtIn()
{
    ServerConfigData data;
    data.apiBaseUrl = QStringLiteral("https://api.orvantis.de");
    data.downloadsBaseUrl = QStringLiteral("https://downloads.orvantis.de");
    data.productCode = QStringLiteral("KLARVIS");
    return data;
}

QString ServerConfig::configPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/server.json");
}

ServerConfigData ServerConfig::load()
{
    return loadFrom(configPath());
}

ServerConfigData ServerConfig::loadFrom(const QString& path)
{
    ServerConfigData data = builtIn();

    // The program never writes this file, so one it cannot use is left where it is.
    const datafile::FileBytes file = datafile::readRegularFile(path, kMaxFileBytes);
    if (file.status == datafile::ReadStatus::Missing) {
        qDebug() << "[ServerConfig] keine server.json gefunden, Defaults aktiv:" << data.apiBaseUrl;
        return data;
    }
    if (file.status != datafile::ReadStatus::Ok) {
        qWarning() << "[ServerConfig] server.json existiert, ist aber nicht lesbar:" << path
                   << "→ Defaults werden verwendet";
        return data;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "[ServerConfig] server.json ist kein gültiges JSON-Objekt:" << path
                   << "→ Defaults werden verwendet";
        return data;
    }

    const QJsonObject object = document.object();
    overrideFrom(object, "apiBaseUrl", data.apiBaseUrl);
    overrideFrom(object, "downloadsBaseUrl", data.downloadsBaseUrl);
    overrideFrom(object, "productCode", data.productCode);
    data.loadedFromFile = true;

    qDebug() << "[ServerConfig] geladen aus" << path << "apiBaseUrl=" << data.apiBaseUrl
             << "downloadsBaseUrl=" << data.downloadsBaseUrl << "productCode=" << data.productCode;
    return data;
}

} // namespace klarvis
