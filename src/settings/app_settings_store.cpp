#include "settings/app_settings_store.h"

namespace klarvis {

AppSettingsStore::AppSettingsStore(const AppSettings& loaded, QObject* parent)
    : QObject(parent)
    , m_settings(loaded)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(400);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { m_settings.save(); });
}

void AppSettingsStore::setLanguage(const QString& language)
{
    if (language == m_settings.language)
        return;
    m_settings.language = language;
    emit languageChangeRequested(language);
    emit appSettingsChanged();
    scheduleSave();
}

void AppSettingsStore::setDarkMode(bool dark)
{
    if (dark == m_settings.darkMode)
        return;
    m_settings.darkMode = dark;
    emit appSettingsChanged();
    scheduleSave();
}

void AppSettingsStore::setShowTooltips(bool show)
{
    if (show == m_settings.showTooltips)
        return;
    m_settings.showTooltips = show;
    emit appSettingsChanged();
    scheduleSave();
}

void AppSettingsStore::setRememberCollapsedSections(bool remember)
{
    if (remember == m_settings.rememberCollapsedSections)
        return;
    m_settings.rememberCollapsedSections = remember;
    if (!remember)
        m_settings.collapsedSections.clear();
    emit appSettingsChanged();
    scheduleSave();
}

bool AppSettingsStore::sectionCollapsed(const QString& key, bool defaultCollapsed) const
{
    const auto it = m_settings.collapsedSections.constFind(key);
    return it == m_settings.collapsedSections.constEnd() ? defaultCollapsed : it->toBool();
}

void AppSettingsStore::setSectionCollapsed(const QString& key, bool collapsed)
{
    if (sectionCollapsed(key, !collapsed) == collapsed)
        return;
    m_settings.collapsedSections.insert(key, collapsed);
    if (m_settings.rememberCollapsedSections)
        scheduleSave();
}

void AppSettingsStore::saveWindowGeometry(int x, int y, int width, int height, bool maximized)
{
    m_settings.windowMaximized = maximized;
    if (width >= 400 && height >= 400) {
        m_settings.windowX = x;
        m_settings.windowY = y;
        m_settings.windowWidth = width;
        m_settings.windowHeight = height;
    }
    m_settings.save();
    emit appSettingsChanged();
}

void AppSettingsStore::scheduleSave()
{
    m_saveTimer.start();
}

void AppSettingsStore::flushPendingSave()
{
    if (!m_saveTimer.isActive())
        return;
    m_saveTimer.stop();
    m_settings.save();
}

} // namespace klarvis
