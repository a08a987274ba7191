#pragma once

#include "core/qml_singleton.h"
#include "core/save_failure.h"
#include "settings/appsettings.h"

#include <QObject>
#include <QTimer>

namespace klarvis {

// Owns the one settings record for the whole run and writes it 400 ms after the last change
// (one restarted timer), at once for the window geometry. QML singleton `Settings`. GUI thread.
class AppSettingsStore : public QObject, public QmlSingleton<AppSettingsStore>
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY appSettingsChanged)
    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY appSettingsChanged)
    Q_PROPERTY(QString screenshotPath READ screenshotPath WRITE setScreenshotPath NOTIFY appSettingsChanged)
    Q_PROPERTY(bool screenshotIncludeOverlays READ screenshotIncludeOverlays WRITE setScreenshotIncludeOverlays NOTIFY
                   appSettingsChanged)
    Q_PROPERTY(bool focusPresetIncludeMarkers READ focusPresetIncludeMarkers WRITE setFocusPresetIncludeMarkers NOTIFY
                   appSettingsChanged)
    Q_PROPERTY(
        bool focusPresetShowValue READ focusPresetShowValue WRITE setFocusPresetShowValue NOTIFY appSettingsChanged)
    Q_PROPERTY(bool cameraPanelExpandedAtStart READ cameraPanelExpandedAtStart WRITE setCameraPanelExpandedAtStart
                   NOTIFY appSettingsChanged)
    Q_PROPERTY(bool overlayPanelExpandedAtStart READ overlayPanelExpandedAtStart WRITE setOverlayPanelExpandedAtStart
                   NOTIFY appSettingsChanged)
    Q_PROPERTY(bool showTooltips READ showTooltips WRITE setShowTooltips NOTIFY appSettingsChanged)
    Q_PROPERTY(bool rememberCollapsedSections READ rememberCollapsedSections WRITE setRememberCollapsedSections NOTIFY
                   appSettingsChanged)
    Q_PROPERTY(bool showZoomOverlay READ showZoomOverlay WRITE setShowZoomOverlay NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowWidth READ savedWindowWidth NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowHeight READ savedWindowHeight NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowX READ savedWindowX NOTIFY appSettingsChanged)
    Q_PROPERTY(int savedWindowY READ savedWindowY NOTIFY appSettingsChanged)
    Q_PROPERTY(bool savedWindowMaximized READ savedWindowMaximized NOTIFY appSettingsChanged)
    Q_PROPERTY(bool saveFailing READ saveFailing NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureReason READ saveFailureReason NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureFolder READ saveFailureFolder NOTIFY saveFailingChanged)

public:
    // `loaded` is the record that the start read from the settings file (read once per start).
    explicit AppSettingsStore(const AppSettings& loaded, QObject* parent = nullptr);

    // The held record; the collimation controller changes it in place and then calls
    // scheduleSave(). Such changes emit no appSettingsChanged.
    AppSettings& settings()
    {
        return m_settings;
    }
    const AppSettings& settings() const
    {
        return m_settings;
    }

    QString language() const
    {
        return m_settings.language;
    }
    void setLanguage(const QString& language);
    bool darkMode() const
    {
        return m_settings.darkMode;
    }
    void setDarkMode(bool dark);
    QString screenshotPath() const
    {
        return m_settings.screenshotPath;
    }
    void setScreenshotPath(const QString& path);
    bool screenshotIncludeOverlays() const
    {
        return m_settings.screenshotIncludeOverlays;
    }
    void setScreenshotIncludeOverlays(bool include);
    bool focusPresetIncludeMarkers() const
    {
        return m_settings.focusPresetIncludeMarkers;
    }
    void setFocusPresetIncludeMarkers(bool include);
    bool focusPresetShowValue() const
    {
        return m_settings.focusPresetShowValue;
    }
    void setFocusPresetShowValue(bool show);
    bool cameraPanelExpandedAtStart() const
    {
        return m_settings.cameraPanelExpandedAtStart;
    }
    void setCameraPanelExpandedAtStart(bool expanded);
    bool overlayPanelExpandedAtStart() const
    {
        return m_settings.overlayPanelExpandedAtStart;
    }
    void setOverlayPanelExpandedAtStart(bool expanded);
    bool showTooltips() const
    {
        return m_settings.showTooltips;
    }
    void setShowTooltips(bool show);
    bool rememberCollapsedSections() const
    {
        return m_settings.rememberCollapsedSections;
    }
    void setRememberCollapsedSections(bool remember);
    bool showZoomOverlay() const
    {
        return m_settings.showZoomOverlay;
    }
    void setShowZoomOverlay(bool show);

    int savedWindowWidth() const
    {
        return m_settings.windowWidth;
    }
    int savedWindowHeight() const
    {
        return m_settings.windowHeight;
    }
    int savedWindowX() const
    {
        return m_settings.windowX;
    }
    int savedWindowY() const
    {
        return m_settings.windowY;
    }
    bool savedWindowMaximized() const
    {
        return m_settings.windowMaximized;
    }

    // Written at once; a size under 400 keeps the stored size and position.
    Q_INVOKABLE void saveWindowGeometry(int x, int y, int width, int height, bool maximized);
    Q_INVOKABLE bool sectionCollapsed(const QString& key, bool defaultCollapsed) const;
    Q_INVOKABLE void setSectionCollapsed(const QString& key, bool collapsed);

    void scheduleSave();
    // Writes a change still waiting for the timer, or one whose last write failed (about-to-quit).
    void flushPendingSave();
    bool savePending() const
    {
        return m_saveTimer.isActive();
    }

    // The last write of the record failed and none has succeeded since: the file on disk lacks
    // the record's state. `saveFailureReason` is what the failure said (empty when nothing is
    // known).
    bool saveFailing() const
    {
        return m_saveFailure.failing();
    }
    QString saveFailureReason() const
    {
        return m_saveFailure.reason();
    }
    // The folder the failed write could not write into (empty while nothing fails).
    QString saveFailureFolder() const
    {
        return m_saveFailure.folder();
    }
    // The start could not write the record it restored (`written`, from AppSettings::loadForStart):
    // it stays to be written, and the failure is shown until a save succeeds.
    void takeStartWrite(const datafile::WriteResult& written);

signals:
    void appSettingsChanged();
    void languageChangeRequested(const QString& language);
    // A write of the settings file failed; the file on disk is as it was before. `reason` says
    // why, for the user (the system's words, such as a full disk); empty when nothing is known.
    void saveFailed(const QString& reason);
    void saveFailingChanged();
    // The settings file now holds the settings as they are.
    void saved();

private:
    template <typename T>
    void setField(T AppSettings::*field, const T& value);
    bool writeNow();

    AppSettings m_settings;
    QTimer m_saveTimer;
    SaveFailure m_saveFailure;
};

} // namespace klarvis
