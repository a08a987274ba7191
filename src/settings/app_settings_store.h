#pragma once

#include "app/qml_singleton.h"
#include "settings/appsettings.h"

#include <QObject>
#include <QTimer>

namespace klarvis {

// Owns the one settings record and writes it 400 ms after the last change. GUI thread.
class AppSettingsStore : public QObject, public QmlSingleton<AppSettingsStore>
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY appSettingsChanged)
    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY appSettingsChanged)
    Q_PROPERTY(bool showTooltips READ showTooltips WRITE setShowTooltips NOTIFY appSettingsChanged)
    Q_PROPERTY(bool rememberCollapsedSections READ rememberCollapsedSections WRITE setRememberCollapsedSections NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowWidth READ savedWindowWidth NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowHeight READ savedWindowHeight NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowX READ savedWindowX NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowY READ savedWindowY NOTIFY appSettingsChanged)
    Q_PROPERTY(bool savedWindowMaximized READ savedWindowMaximized NOTIFY appSettingsChanged)

public:
    explicit AppSettingsStore(const AppSettings& loaded, QObject* parent = nullptr);

    AppSettings& settings() { return m_settings; }

    QString language() const { return m_settings.language; }
    void setLanguage(const QString& language);
    bool darkMode() const { return m_settings.darkMode; }
    void setDarkMode(bool dark);
    bool showTooltips() const { return m_settings.showTooltips; }
    void setShowTooltips(bool show);
    bool rememberCollapsedSections() const { return m_settings.rememberCollapsedSections; }
    void setRememberCollapsedSections(bool remember);
    Q_INVOKABLE bool sectionCollapsed(const QString& key, bool defaultCollapsed) const;
    Q_INVOKABLE void setSectionCollapsed(const QString& key, bool collapsed);
    int savedWindowWidth() const { return m_settings.windowWidth; }
    int savedWindowHeight() const { return m_settings.windowHeight; }
    int savedWindowX() const { return m_settings.windowX; }
    int savedWindowY() const { return m_settings.windowY; }
    bool savedWindowMaximized() const { return m_settings.windowMaximized; }

    Q_INVOKABLE void saveWindowGeometry(int x, int y, int width, int height, bool maximized);

    void scheduleSave();
    void flushPendingSave();

signals:
    void appSettingsChanged();
    void languageChangeRequested(const QString& language);

private:
    AppSettings m_settings;
    QTimer m_saveTimer;
};

} // namespace klarvis
