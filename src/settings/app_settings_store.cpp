/*
 * Keeps the application settings in memory and writes them to their file, mostly with a delay. A
 * setter ignores an unchanged value, otherwise stores it, signals the change and starts the timer;
 * the timer, the window geometry and the flush all end in writeNow, which reports the outcome by
 * signal. The record in memory stays ahead of the file while a save is pending or has failed.
 */
#include "settings/app_settings_store.h"

#include <QDebug>

namespace klarvis {

namespace {
constexpr int kSaveDelayMs = 400;
constexpr int kSmallestWindowSide = 400;
} // namespace

AppSettingsStore::AppSettingsStore(const AppSettings& loaded, QObject* parent)
    : QObject(parent)
    , m_settings(loaded)
{
    // Single shot, so a burst of changes ends in one write instead of a write every interval.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &AppSettingsStore::writeNow);
}

// The pointer to member picks the field, so one body serves the bool and the QString setters. T is
// deduced from both arguments and has to match exactly.
template <typename T>
void AppSettingsStore::setField(T AppSettings::*field, const T& value)
{
    if (m_settings.*field == value)
        return;
    // Stored before the signal, so that a directly connected slot already reads the new value.
    m_settings.*field = value;
    emit appSettingsChanged();
    scheduleSave();
}

void AppSettingsStore::setLanguage(const QString& language)
{
    if (language == m_settings.language)
        return;
    m_settings.language = language;
    qInfo() << "[Settings] Sprache gewaehlt:" << language;
    // Goes out before appSettingsChanged, so directly connected slots handle the language request
    // ahead of the general change.
    emit languageChangeRequested(language);
    emit appSettingsChanged();
    scheduleSave();
}

void AppSettingsStore::setDarkMode(bool dark)
{
    setField(&AppSettings::darkMode, dark);
}

void AppSettingsStore::setScreenshotPath(const QString& path)
{
    setField(&AppSettings::screenshotPath, path);
}

void AppSettingsStore::setScreenshotIncludeOverlays(bool include)
{
    setField(&AppSettings::screenshotIncludeOverlays, include);
}

void AppSettingsStore::setFocusPresetIncludeMarkers(bool include)
{
    setField(&AppSettings::focusPresetIncludeMarkers, include);
}

void AppSettingsStore::setFocusPresetShowValue(bool show)
{
    setField(&AppSettings::focusPresetShowValue, show);
}

void AppSettingsStore::setCameraPanelExpandedAtStart(bool expanded)
{
    setField(&AppSettings::cameraPanelExpandedAtStart, expanded);
}

void AppSettingsStore::setOverlayPanelExpandedAtStart(bool expanded)
{
    setField(&AppSettings::overlayPanelExpandedAtStart, expanded);
}

void AppSettingsStore::setShowTooltips(bool show)
{
    setField(&AppSettings::showTooltips, show);
}

void AppSettingsStore::setShowZoomOverlay(bool show)
{
    setField(&AppSettings::showZoomOverlay, show);
}

void AppSettingsStore::setRememberCollapsedSections(bool remember)
{
    if (remember == m_settings.rememberCollapsedSections)
        return;
    m_settings.rememberCollapsedSections = remember;
    // Switching the memory off also forgets the states held so far: until a section is set again,
    // sectionCollapsed answers with the caller's default.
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
    // The opposite of the wanted state is passed as the default, so a section without an entry
    // always counts as changed. For an unknown key and collapsed = true the lookup gives false,
    // and the entry is made; a choice that equals the view's own default is thus recorded too.
    if (sectionCollapsed(key, !collapsed) == collapsed)
        return;
    // Kept in memory either way so sections hold their state during the run.
    m_settings.collapsedSections.insert(key, collapsed);
    if (m_settings.rememberCollapsedSections)
        scheduleSave();
}

void AppSettingsStore::saveWindowGeometry(int x, int y, int width, int height, bool maximized)
{
    bool changed = false;
    const auto store = [&changed](int& field, int value) {
        // Compares before the assignment below overwrites the old value, and keeps an earlier
        // difference once one was found.
        changed = changed || field != value;
        field = value;
    };
    // Size and position are taken together or not at all: 1200 x 399 leaves all four fields as
    // they were. The maximized flag is taken in either case.
    if (width >= kSmallestWindowSide && height >= kSmallestWindowSide) {
        store(m_settings.windowWidth, width);
        store(m_settings.windowHeight, height);
        store(m_settings.windowX, x);
        store(m_settings.windowY, y);
    }
    changed = changed || m_settings.windowMaximized != maximized;
    m_settings.windowMaximized = maximized;
    if (!changed)
        return;

    // A pending timer keeps running and writes again when it fires.
    if (writeNow()) {
        qInfo().nospace() << "[Window] Geometrie gespeichert: " << m_settings.windowWidth << "x"
                          << m_settings.windowHeight << " @ (" << m_settings.windowX << "," << m_settings.windowY
                          << ") maximized=" << (m_settings.windowMaximized ? "true" : "false");
        return;
    }
    // The file keeps the geometry of before; the record keeps the new one for the next save.
    qWarning().nospace() << "[Window] Geometrie nicht gespeichert: " << m_settings.windowWidth << "x"
                         << m_settings.windowHeight << " @ (" << m_settings.windowX << "," << m_settings.windowY
                         << ") maximized=" << (m_settings.windowMaximized ? "true" : "false");
}

void AppSettingsStore::scheduleSave()
{
    // start() on a running timer begins the interval again: changes at 0, 300 and 600 ms lead to
    // one write at about 1000 ms.
    m_saveTimer.start();
}

void AppSettingsStore::flushPendingSave()
{
    // A failed write leaves no timer running, so the failure state is asked as well; without it
    // the flush would skip settings that never reached the file.
    if (!m_saveTimer.isActive() && !m_saveFailure.failing())
        return;
    // Stopped first, or the timer would write the same record a second time.
    m_saveTimer.stop();
    writeNow();
}

void AppSettingsStore::takeStartWrite(const datafile::WriteResult& written)
{
    // Only a failure is passed on; a successful result leaves the failure state untouched. No
    // saveFailed is emitted here, unlike in writeNow.
    if (!written.ok() && m_saveFailure.update(true, written, AppSettings::storagePath()))
        emit saveFailingChanged();
}

bool AppSettingsStore::writeNow()
{
    // The record stays as it is, so the next save tries again.
    datafile::WriteResult outcome;
    const bool written = m_settings.save(&outcome);
    // Called after a success as well, so the failure state hears of both outcomes. Its signal
    // precedes saved or saveFailed, whose slots can therefore rely on the updated state.
    if (m_saveFailure.update(!written, outcome, AppSettings::storagePath()))
        emit saveFailingChanged();
    if (written) {
        emit saved();
        return true;
    }
    emit saveFailed(writeFailureText(outcome));
    return false;
}

} // namespace klarvis
