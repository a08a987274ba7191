#include "camera/camera_identity.h"

#include "camera/v4l2_system_io.h"

#include <QCameraDevice>

namespace klarvis {

QStringList stableCameraIds(const QList<QtCameraInput>& inputs, const QList<V4l2NodeInfo>& nodes)
{
    QStringList ids;
    for (int i = 0; i < inputs.size(); ++i) {
        int rank = 0;
        for (int j = 0; j < i; ++j) {
            if (inputs[j].description == inputs[i].description)
                ++rank;
        }
        QString id = QString::fromLatin1(inputs[i].id);
        for (const V4l2NodeInfo& node : nodes) {
            if (node.card != inputs[i].description)
                continue;
            if (rank-- == 0) {
                id = nodeIdentity(node);
                break;
            }
        }
        ids.append(id);
    }
    return ids;
}

QStringList stableCameraIds(const QList<QCameraDevice>& devices)
{
    if (devices.isEmpty())
        return {};
    QList<QtCameraInput> inputs;
    for (const QCameraDevice& device : devices)
        inputs.append({device.id(), device.description()});
    return stableCameraIds(inputs, listCaptureNodes(V4l2SystemIo()));
}

} // namespace klarvis
