#pragma once

#include "app/qml_singleton.h"
#include "camera/camera_controller.h"

#include <QObject>

class QQmlEngine;
class QTranslator;

namespace klarvis {

class AppSettingsStore;
class CameraController;
class FocusPresetStore;
class IProfileMarkers;

// What QML sees as Collimation: camera choice, overlay, calibration, profiles, presets. GUI thread.
class CollimationController : public QObject, public QmlSingleton<CollimationController>
{
    Q_OBJECT
    Q_PROPERTY(klarvis::CameraController* controller READ controller CONSTANT)

public:
    CollimationController(IProfileMarkers* profileMarkers, AppSettingsStore* settingsStore,
                          FocusPresetStore* presetStore, QQmlEngine* engine, QTranslator* translator,
                          QObject* parent = nullptr);
    ~CollimationController() override;

    CameraController* controller() const { return m_camera; }

    Q_INVOKABLE void stopCamera();
    Q_INVOKABLE void applyLanguage(const QString& language);

private:
    CameraController* m_camera = nullptr;
};

} // namespace klarvis
