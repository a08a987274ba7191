#include "settings/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace klarvis {

QString AppSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/appsettings.json");
}

AppSettings AppSettings::load()
{
    AppSettings settings;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    settings.language = o.value(QLatin1String("language")).toString(settings.language);
    settings.darkMode = o.value(QLatin1String("darkMode")).toBool(settings.darkMode);
    settings.windowWidth = o.value(QLatin1String("windowWidth")).toInt(settings.windowWidth);
    settings.windowHeight = o.value(QLatin1String("windowHeight")).toInt(settings.windowHeight);
    settings.windowX = o.value(QLatin1String("windowX")).toInt(settings.windowX);
    settings.windowY = o.value(QLatin1String("windowY")).toInt(settings.windowY);
    settings.windowMaximized = o.value(QLatin1String("windowMaximized")).toBool(settings.windowMaximized);
    return settings;
}

bool AppSettings::save() const
{
    QJsonObject o;
    o.insert(QLatin1String("settingsVersion"), settingsVersion);
    o.insert(QLatin1String("language"), language);
    o.insert(QLatin1String("darkMode"), darkMode);
    o.insert(QLatin1String("windowWidth"), windowWidth);
    o.insert(QLatin1String("windowHeight"), windowHeight);
    o.insert(QLatin1String("windowX"), windowX);
    o.insert(QLatin1String("windowY"), windowY);
    o.insert(QLatin1String("windowMaximized"), windowMaximized);
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace klarvis
