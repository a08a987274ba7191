#include "camera/camera_controller.h"

namespace klarvis {

CameraController::CameraController(QObject* parent)
    : QObject(parent)
{
}

void CameraController::stopCamera()
{
    if (!m_running)
        return;
    m_running = false;
    emit runningChanged(false);
}

} // namespace klarvis
