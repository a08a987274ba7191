#pragma once

#include "camera/i_camera_backend.h"
#include "camera/v4l2_io.h"
#include "camera/v4l2_nodes.h"

#include <QSet>

#include <memory>
#include <mutex>
#include <optional>

namespace klarvis {

// Hardware camera controls through V4L2. The node the settings name is looked up once per
// camera start (opening every node to read its name takes milliseconds per node) and checked
// by its name and bus at every open, so a replugged camera is looked up again instead of
// writing to whatever took its node. Any thread; the choice and the log-once set are guarded
// by `m_mutex`, and the device calls run outside it.
//
// A value at or below a control's minimum means automatic where the device offers an automatic
// mode; the automatic companion is written before the value; values go onto the control's step
// grid inside its range, as the driver would store them, so a write the device already holds
// is skipped. Only integer controls with a sane range are sliders.
class V4l2CameraBackend : public ICameraBackend
{
public:
    explicit V4l2CameraBackend(std::shared_ptr<const V4l2Io> io);

    bool apply(const CameraSettings& settings, QString* error) override;
    bool queryCapabilities(const CameraSettings& settings, CameraCapabilities& caps, QString* error) override;
    void refreshDevices() override;

private:
    struct Choice
    {
        QString id;
        QString name;
        int index = 0;
        std::optional<V4l2NodeInfo> node;
    };

    // The node's file descriptor (its path in `path`), or -1.
    int openDevice(const CameraSettings& settings, QString& path, QString* error);
    Choice choose(const CameraSettings& settings, QString* error) const;
    bool isUsableRange(const QString& node, const v4l2_queryctrl& query);

    std::shared_ptr<const V4l2Io> m_io;
    std::mutex m_mutex;
    std::optional<Choice> m_choice;
    QSet<QString> m_reportedControls;
};

} // namespace klarvis
