#include "collimation/collimation_controller.h"

#include "camera/camera_controller.h"

namespace klarvis {

CollimationController::CollimationController(IProfileMarkers*, AppSettingsStore*, FocusPresetStore*,
                                             QQmlEngine*, QTranslator*, QObject* parent)
    : QObject(parent)
    , m_camera(new CameraController(nullptr))
{
}

CollimationController::~CollimationController()
{
    delete m_camera;
}

void CollimationController::stopCamera()
{
    m_camera->stopCamera();
}

void CollimationController::applyLanguage(const QString&) {}

} // namespace klarvis
