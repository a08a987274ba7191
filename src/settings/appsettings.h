#pragma once

#include <QString>
#include <QVariantMap>

namespace klarvis {

// The persisted application state, one record owned by the settings store.
struct AppSettings
{
    int settingsVersion = 1;
    QString language = QStringLiteral("de");
    bool darkMode = false;
    QVariantMap collapsedSections;
    bool rememberCollapsedSections = true;
    bool showTooltips = true;
    int windowWidth = 0;
    int windowHeight = 0;
    int windowX = 0;
    int windowY = 0;
    bool windowMaximized = false;

    static QString filePath();
    static AppSettings load();
    bool save() const;
};

} // namespace klarvis
