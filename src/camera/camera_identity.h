#pragma once

#include "camera/v4l2_nodes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QCameraDevice;

namespace klarvis {

// What the identity needs of one Qt video input.
struct QtCameraInput
{
    QByteArray id;
    QString description;
};

// The stable identity of each input, in the inputs' order. Qt numbers its cameras per process,
// so an input is matched to its V4L2 node by description, then by its order among inputs of
// that description; the node's by-id name, else its bus and card, is the identity. An input
// without a node keeps Qt's id.
QStringList stableCameraIds(const QList<QtCameraInput>& inputs, const QList<V4l2NodeInfo>& nodes);

// The same for the system's devices.
QStringList stableCameraIds(const QList<QCameraDevice>& devices);

} // namespace klarvis
