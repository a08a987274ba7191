#include "app/app_context.h"

#include "app/installation_identity.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "core/app_info.h"
#include "core/held_versions.h"
#include "core/own_version_record.h"
#include "core/server_config.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/type_catalog.h"
#include "service/legal_document_holder.h"
#include "service/support_api_client.h"
#include "service/support_controller.h"
#include "service/update_controller.h"
#include "settings/app_settings_store.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

namespace klarvis {

AppContext::AppContext(QQmlEngine* engine, QTranslator* translator, const AppSettings& settings, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    const ServerConfigData serverConfig = ServerConfig::load();

    m_appInfo = new AppInfo(this);
    m_startup = new StartupStatus(this);
    // Starts the minimum splash time if the splash has not reported its first frame by then.
    QTimer::singleShot(2000, m_startup,
                       [startup = m_startup] { startup->beginMinimumDisplay(StartupStatus::kMinimumSplashMs); });

    m_startup->setMessage(tr("Einstellungen werden geladen …"));
    m_settingsStore = new AppSettingsStore(settings, this);
    // What the user read of the start notices is kept with the settings, so the same damage is
    // not said again at every start until something happens to save the file.
    m_startup->setAcknowledgedNotices(settings.acknowledgedNotices);
    connect(m_startup, &StartupStatus::acknowledgedNoticesChanged, m_settingsStore, [this](const QStringList& keys) {
        m_settingsStore->settings().acknowledgedNotices = keys;
        m_settingsStore->scheduleSave();
    });
    // A file read or saved whole ends what was read about its damage, from now on (queued: a save
    // of the settings reports it from inside their write) and for the files read so far.
    auto& held = datafile::HeldVersions::instance();
    connect(&held, &datafile::HeldVersions::versionWhole, m_startup, &StartupStatus::endAcknowledgements,
            Qt::QueuedConnection);
    for (const QString& file : held.wholeSoFar())
        m_startup->endAcknowledgements(file);
    // A save that kept another program's version of its file, or set a link in its place aside,
    // says so, from whatever thread it ran: what the end of the last run and this start's read of
    // the settings kept before anything listened, and whatever comes from now on.
    m_startup->setSaidCopies(settings.saidCopies);
    connect(m_startup, &StartupStatus::noticesSaid, this, &AppContext::settleSaid);
    connect(m_startup, &StartupStatus::saidCopiesChanged, m_settingsStore, [this](const QStringList& keys) {
        QStringList& carried = m_settingsStore->settings().saidCopies;
        // Keys of the settings' own copies lie in their record until any later save carries them:
        // a save for them alone would meet another program's next version and keep it again.
        const bool inRecordOnly = std::all_of(carried.cbegin(), carried.cend(),
                                              [&keys](const QString& key) { return keys.contains(key); })
            && std::all_of(keys.cbegin(), keys.cend(), [this, &carried](const QString& key) {
                   return carried.contains(key) || m_saidInSettingsRecord.contains(key);
               });
        carried = keys;
        if (!inRecordOnly)
            m_settingsStore->scheduleSave();
    });
    // Once the settings carry the keys, their record need not.
    connect(m_settingsStore, &AppSettingsStore::saved, this, [this] {
        const QStringList& carried = m_settingsStore->settings().saidCopies;
        datafile::dropSaidKeys(AppSettings::storagePath(), carried);
        for (const QString& key : carried)
            m_saidInSettingsRecord.remove(key);
    });
    m_startup->setUnguardedSaid(settings.unguardedFileSystemSaid);
    connect(m_startup, &StartupStatus::unguardedSaidChanged, m_settingsStore, [this] {
        m_settingsStore->settings().unguardedFileSystemSaid = true;
        m_settingsStore->scheduleSave();
    });
    // What no window said yet is on disk from the moment it arises until a window said it: the
    // record of earlier runs that no window said, and whatever this run adds.
    connect(m_startup, &StartupStatus::unsaidChanged, m_settingsStore, [this] { keepUnsaid(); });
    m_startup->addDataNotices(settings.unsaidNotices);
    keepUnsaid();
    m_startup->addDataNotices(held.takeUnsaid());
    // Queued: a save reports from inside its write, and what it reports is written at once.
    connect(
        &held, &datafile::HeldVersions::unsaidAdded, m_startup,
        [this] { m_startup->addDataNotices(datafile::HeldVersions::instance().takeUnsaid()); }, Qt::QueuedConnection);
    m_presetStore = new FocusPresetStore(this);

    m_startup->setMessage(tr("Teleskop-Profile werden geladen …"));
    m_profileStore = new TelescopeProfileStore(this);
    m_correctors = new CorrectorCatalog(this);
    m_telescopeTypes = new TelescopeTypeCatalog(this);
    m_correctors->absorbUsed(m_profileStore->usedCorrectors());
    m_telescopeTypes->absorbUsed(m_profileStore->usedTypes());
    m_startup->addDataNotices(m_profileStore->dataNotices());
    m_startup->addDataNotices(m_telescopeTypes->dataNotices());
    m_startup->addDataNotices(m_correctors->dataNotices());
    // Preset files are read whenever another telescope is worked on.
    m_startup->addDataNotices(m_presetStore->dataNotices());
    connect(m_presetStore, &FocusPresetStore::dataNoticesChanged, m_startup,
            [this] { m_startup->addDataNotices(m_presetStore->dataNotices()); });

    m_apiClient = new SupportApiClient(this);
    m_apiClient->setServerUrl(serverConfig.apiBaseUrl);
    m_identity = std::make_unique<InstallationIdentity>();
    m_legalDocs = new LegalDocumentHolder(m_apiClient, serverConfig, this);

    m_startup->setMessage(tr("Kameras werden gesucht …"));
    m_collimation = new CollimationController(m_profileStore, m_settingsStore, m_presetStore, engine, translator, this);
    m_support = new SupportController(m_apiClient, m_identity.get(), this);
    m_updates = new UpdateController(m_apiClient, m_identity.get(), serverConfig, this);

    connect(m_updates, &UpdateController::supportServerFlagsChanged, m_support, &SupportController::setServerFlags);
    connect(m_settingsStore, &AppSettingsStore::languageChangeRequested, m_collimation,
            &CollimationController::applyLanguage);
    // A deleted telescope takes its camera profiles with it.
    connect(m_profileStore, &TelescopeProfileStore::profileRemoved, m_collimation,
            &CollimationController::forgetTelescope);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppContext::finishRun);

    // The one update check of this run, once the window may open.
    connect(m_startup, &StartupStatus::readyChanged, m_updates, &UpdateController::triggerUpdateCheck);
    // Legal texts are fetched once when the cache had none to offer.
    connect(m_startup, &StartupStatus::readyChanged, m_legalDocs,
            [startup = m_startup, legalDocs = m_legalDocs, asked = false]() mutable {
                if (asked || !startup->ready())
                    return;
                asked = true;
                if (!legalDocs->legalDocsReady())
                    legalDocs->fetchLegalDocuments();
            });

    m_startup->markStartupFinished();
}

AppContext::~AppContext()
{
    // Reverse order of creation: controllers first, then the stores and the client they use.
    delete m_updates;
    delete m_support;
    delete m_collimation;
    delete m_legalDocs;
    delete m_apiClient;
    delete m_telescopeTypes;
    delete m_correctors;
    delete m_profileStore;
    delete m_presetStore;
    delete m_settingsStore;
    delete m_startup;
    delete m_appInfo;
}

void AppContext::finishRun()
{
    // The window goes: what the last saves keep or set aside is said by the next start, and what
    // it showed for less than its time too.
    m_startup->windowClosing();
    m_collimation->stopCamera();
    m_collimation->flushPendingMarkers();
    // Profile writes run in the background: on disk before the rest of the tear-down.
    m_profileStore->flushSaves();
    m_settingsStore->flushPendingSave();
    // What those saves kept, whose relay no loop delivers any more; the write that keeps it may
    // itself keep another version.
    for (int round = 0; round < 2; ++round)
        m_startup->keepForNextStart(datafile::HeldVersions::instance().takeUnsaid());
}

void AppContext::keepUnsaid()
{
    if (m_keepingUnsaid) {
        m_unsaidChangedAgain = true;
        return;
    }
    m_keepingUnsaid = true;
    QList<DataNotice>& record = m_settingsStore->settings().unsaidNotices;
    const QString settingsFile = AppSettings::storagePath();
    do {
        m_unsaidChangedAgain = false;
        QList<DataNotice> unsaid = m_startup->shownUnsaid();
        for (const DataNotice& notice : unsaid) {
            const QByteArray entry = QJsonDocument(notice.toEventRecord()).toJson(QJsonDocument::Compact);
            if (notice.file == settingsFile && !m_inSettingsRecord.contains(entry)
                && datafile::journalNotice(settingsFile, notice))
                m_inSettingsRecord.insert(entry);
        }
        unsaid.removeIf([&settingsFile](const DataNotice& notice) { return notice.file == settingsFile; });
        if (unsaid.size() > AppSettings::kMaxUnsaidNotices)
            unsaid.remove(0, unsaid.size() - AppSettings::kMaxUnsaidNotices);
        if (unsaid == record)
            continue;
        if (unsaid.size() > record.size())
            qInfo() << "[Datei]" << unsaid.size() << "Hinweis(e) bis zu ihrer Anzeige vorgemerkt";
        record = unsaid;
        m_settingsStore->scheduleSave();
        m_settingsStore->flushPendingSave();
    } while (m_unsaidChangedAgain);
    m_keepingUnsaid = false;
}

void AppContext::takeRecovery(const datafile::StartRecovery& recovered)
{
    if (!recovered.saidCopies.isEmpty()) {
        // Said by a window of an earlier run that ended before a save of the settings carried them.
        QStringList said = m_startup->saidCopies();
        for (const QString& key : recovered.saidCopies) {
            if (!said.contains(key))
                said.append(key);
        }
        m_startup->setSaidCopies(said);
        m_settingsStore->settings().saidCopies = said;
    }
    m_startup->addKeptCopies(recovered.keptCopies);
    m_startup->addDataNotices(recovered.notices);
}

void AppContext::settleSaid(const QList<DataNotice>& notices)
{
    const QString settingsFile = AppSettings::storagePath();
    for (const DataNotice& notice : notices) {
        // Only what a record may carry: a list put back, a removal settled, a copy a save kept.
        if (!notice.isPutBack() && notice.kind != DataNotice::Kind::TelescopeRemovalFinished
            && notice.kind != DataNotice::Kind::TelescopeRemovalUndone
            && !(notice.isKeptCopy() && !notice.isFoundAtStart()))
            continue;
        if (datafile::settleJournal(notice) && notice.file == settingsFile)
            m_saidInSettingsRecord.insert(notice.copyKey);
    }
}

void AppContext::registerQmlSingletons()
{
    CollimationController::setInstanceForQml(m_collimation);
    SupportController::setInstanceForQml(m_support);
    UpdateController::setInstanceForQml(m_updates);
    AppSettingsStore::setInstanceForQml(m_settingsStore);
    AppInfo::setInstanceForQml(m_appInfo);
    StartupStatus::setInstanceForQml(m_startup);
    TelescopeProfileStore::setInstanceForQml(m_profileStore);
    CorrectorCatalog::setInstanceForQml(m_correctors);
    TelescopeTypeCatalog::setInstanceForQml(m_telescopeTypes);
    LegalDocumentHolder::setInstanceForQml(m_legalDocs);
}

} // namespace klarvis
