#pragma once

// The backend's classes as types of the module KlarVis. Declared here, they reach both the
// module's registration and its type information (what qmllint and the QML compiler read). The
// classes live in the area libraries, and a module registers only what its own target compiles,
// so each is named through a QML_FOREIGN wrapper.
//
// The singletons are the application context's objects: AppContext::registerQmlSingletons() hands
// each instance over before an engine loads the module, and a second context (tests) hands over
// its own. The engine asks the wrapper's create() for it; without that, Qt 6.4 would build a fresh
// object where the class has a default constructor, ahead of the class's own create().

#include "app/focus_preset_rows.h"
#include "app/pointer_hover.h"
#include "app/pointer_rest.h"
#include "app/popup_owner.h"
#include "app/popup_wheel_relay.h"
#include "app/startup_status.h"
#include "app/tip_place.h"
#include "camera/camera_controller.h"
#include "camera/svg_item.h"
#include "camera/video_frame_item.h"
#include "collimation/collimation_controller.h"
#include "core/app_info.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/type_catalog.h"
#include "service/legal_document_holder.h"
#include "service/service_text_model.h"
#include "service/support_controller.h"
#include "service/update_controller.h"
#include "service/update_downloader.h"
#include "settings/app_settings_store.h"

#include <QtQml/qqmlregistration.h>

namespace klarvis::qmltypes {

struct CollimationSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::CollimationController)
    QML_NAMED_ELEMENT(Collimation)
    QML_SINGLETON
public:
    static CollimationController* create(QQmlEngine* engine, QJSEngine* js)
    {
        return CollimationController::create(engine, js);
    }
};

struct SupportSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::SupportController)
    QML_NAMED_ELEMENT(Support)
    QML_SINGLETON
public:
    static SupportController* create(QQmlEngine* engine, QJSEngine* js)
    {
        return SupportController::create(engine, js);
    }
};

struct UpdatesSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::UpdateController)
    QML_NAMED_ELEMENT(Updates)
    QML_SINGLETON
public:
    static UpdateController* create(QQmlEngine* engine, QJSEngine* js)
    {
        return UpdateController::create(engine, js);
    }
};

struct SettingsSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::AppSettingsStore)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
public:
    static AppSettingsStore* create(QQmlEngine* engine, QJSEngine* js)
    {
        return AppSettingsStore::create(engine, js);
    }
};

struct AppInfoSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::AppInfo)
    QML_NAMED_ELEMENT(AppInfo)
    QML_SINGLETON
public:
    static AppInfo* create(QQmlEngine* engine, QJSEngine* js)
    {
        return AppInfo::create(engine, js);
    }
};

struct StartupSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::StartupStatus)
    QML_NAMED_ELEMENT(Startup)
    QML_SINGLETON
public:
    static StartupStatus* create(QQmlEngine* engine, QJSEngine* js)
    {
        return StartupStatus::create(engine, js);
    }
};

struct ProfilesSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::TelescopeProfileStore)
    QML_NAMED_ELEMENT(Profiles)
    QML_SINGLETON
public:
    static TelescopeProfileStore* create(QQmlEngine* engine, QJSEngine* js)
    {
        return TelescopeProfileStore::create(engine, js);
    }
};

struct CorrectorsSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::CorrectorCatalog)
    QML_NAMED_ELEMENT(Correctors)
    QML_SINGLETON
public:
    static CorrectorCatalog* create(QQmlEngine* engine, QJSEngine* js)
    {
        return CorrectorCatalog::create(engine, js);
    }
};

struct TelescopeTypesSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::TelescopeTypeCatalog)
    QML_NAMED_ELEMENT(TelescopeTypes)
    QML_SINGLETON
public:
    static TelescopeTypeCatalog* create(QQmlEngine* engine, QJSEngine* js)
    {
        return TelescopeTypeCatalog::create(engine, js);
    }
};

struct LegalDocsSingleton
{
    Q_GADGET
    QML_FOREIGN(klarvis::LegalDocumentHolder)
    QML_NAMED_ELEMENT(LegalDocs)
    QML_SINGLETON
public:
    static LegalDocumentHolder* create(QQmlEngine* engine, QJSEngine* js)
    {
        return LegalDocumentHolder::create(engine, js);
    }
};

struct VideoFrameItemType
{
    Q_GADGET
    QML_FOREIGN(klarvis::VideoFrameItem)
    QML_NAMED_ELEMENT(VideoFrameItem)
};

struct ServiceTextModelType
{
    Q_GADGET
    QML_FOREIGN(klarvis::ServiceTextModel)
    QML_NAMED_ELEMENT(ServiceTextModel)
};

struct SvgItemType
{
    Q_GADGET
    QML_FOREIGN(klarvis::SvgItem)
    QML_NAMED_ELEMENT(SvgItem)
};

struct PopupWheelRelayType
{
    Q_GADGET
    QML_FOREIGN(klarvis::PopupWheelRelay)
    QML_NAMED_ELEMENT(PopupWheelRelay)
};

struct PopupOwnerType
{
    Q_GADGET
    QML_FOREIGN(klarvis::PopupOwner)
    QML_NAMED_ELEMENT(PopupOwner)
};

struct PointerHoverType
{
    Q_GADGET
    QML_FOREIGN(klarvis::PointerHover)
    QML_NAMED_ELEMENT(PointerHover)
};

struct PointerRestType
{
    Q_GADGET
    QML_FOREIGN(klarvis::PointerRest)
    QML_NAMED_ELEMENT(PointerRest)
};

struct TipPlaceType
{
    Q_GADGET
    QML_FOREIGN(klarvis::TipPlace)
    QML_NAMED_ELEMENT(TipPlace)
};

struct FocusPresetRowsType
{
    Q_GADGET
    QML_FOREIGN(klarvis::FocusPresetRows)
    QML_NAMED_ELEMENT(FocusPresetRows)
};

struct CameraControllerType
{
    Q_GADGET
    QML_FOREIGN(klarvis::CameraController)
    QML_NAMED_ELEMENT(CameraController)
    QML_UNCREATABLE("reached through Collimation.controller")
};

struct UpdateDownloaderType
{
    Q_GADGET
    QML_FOREIGN(klarvis::UpdateDownloader)
    QML_NAMED_ELEMENT(UpdateDownloader)
    QML_UNCREATABLE("Wird über Updates.download bereitgestellt")
};

} // namespace klarvis::qmltypes
