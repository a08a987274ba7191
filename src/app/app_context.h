#pragma once

#include "core/start_recovery.h"
#include "settings/appsettings.h"

#include <QObject>
#include <QSet>

#include <memory>

class QQmlEngine;
class QTranslator;

namespace klarvis {

class InstallationIdentity;
class AppInfo;
class AppSettingsStore;
class CollimationController;
class CorrectorCatalog;
class FocusPresetStore;
class LegalDocumentHolder;
class StartupStatus;
class SupportApiClient;
class SupportController;
class TelescopeProfileStore;
class TelescopeTypeCatalog;
class UpdateController;

// Builds, owns and wires every backend object for the whole run. GUI thread.
class AppContext : public QObject
{
    Q_OBJECT

public:
    // `settings` is the record that main read from the settings file (read once per start).
    AppContext(QQmlEngine* engine, QTranslator* translator, const AppSettings& settings, QObject* parent = nullptr);
    ~AppContext() override;

    // Hands this context's objects to the module KlarVis's singletons (declared in
    // src/qml/backend_types.h); an engine that loads the module afterwards reaches these objects.
    void registerQmlSingletons();
    // The end of the run (at quit): the last changes go to the disk, and what those saves kept or
    // set aside, which no window says any more, is written with the settings for the next start
    // to say.
    void finishRun();

    AppInfo* appInfo() const
    {
        return m_appInfo;
    }
    StartupStatus* startupStatus() const
    {
        return m_startup;
    }
    AppSettingsStore* settingsStore() const
    {
        return m_settingsStore;
    }
    FocusPresetStore* focusPresetStore() const
    {
        return m_presetStore;
    }
    TelescopeProfileStore* profileStore() const
    {
        return m_profileStore;
    }
    CorrectorCatalog* correctorCatalog() const
    {
        return m_correctors;
    }
    TelescopeTypeCatalog* telescopeTypeCatalog() const
    {
        return m_telescopeTypes;
    }
    SupportApiClient* supportApiClient() const
    {
        return m_apiClient;
    }
    LegalDocumentHolder* legalDocuments() const
    {
        return m_legalDocs;
    }
    CollimationController* collimationController() const
    {
        return m_collimation;
    }
    SupportController* supportController() const
    {
        return m_support;
    }
    UpdateController* updateController() const
    {
        return m_updates;
    }

    // What the start's recovery found and did, to be said (once the settings' notices are taken).
    void takeRecovery(const datafile::StartRecovery& recovered);

private:
    // Writes what no window has said yet into the settings at once (StartupStatus::shownUnsaid):
    // a run killed at any moment leaves it to the next start. What speaks of the settings file
    // itself lies in the record of its changes instead: a save of the settings for it would meet
    // the next version another program put there, and keep it, and have that to say.
    void keepUnsaid();
    // A window said `notices`: what the records of their changes carried of them goes.
    void settleSaid(const QList<DataNotice>& notices);

    QQmlEngine* m_engine;
    AppInfo* m_appInfo = nullptr;
    StartupStatus* m_startup = nullptr;
    AppSettingsStore* m_settingsStore = nullptr;
    FocusPresetStore* m_presetStore = nullptr;
    TelescopeProfileStore* m_profileStore = nullptr;
    CorrectorCatalog* m_correctors = nullptr;
    TelescopeTypeCatalog* m_telescopeTypes = nullptr;
    SupportApiClient* m_apiClient = nullptr;
    std::unique_ptr<InstallationIdentity> m_identity;
    LegalDocumentHolder* m_legalDocs = nullptr;
    CollimationController* m_collimation = nullptr;
    SupportController* m_support = nullptr;
    UpdateController* m_updates = nullptr;
    // A write of the unsaid notices is under way; `m_unsaidChangedAgain`: what it writes changed
    // meanwhile (the write itself may keep another version or find the file system unguarded).
    bool m_keepingUnsaid = false;
    bool m_unsaidChangedAgain = false;
    // The notices of the settings file in its record (DataNotice::toEventRecord, compact), and the
    // keys of its copies said there, which the settings carry only with a later save.
    QSet<QByteArray> m_inSettingsRecord;
    QSet<QString> m_saidInSettingsRecord;
};

} // namespace klarvis
