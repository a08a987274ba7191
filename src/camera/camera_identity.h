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

// The stable identity of each input, in the inputs' order. Qt numbers its cameras per process
// and tells nothing else, so an input is matched to its V4L2 node by description only: when
// exactly one input and one capture node carry that description, the node's identity is the
// input's. Otherwise (same-named cameras, whose order in Qt's list says nothing about their
// nodes, or no node at all) the input keeps Qt's id, so its controls are never written to a
// node picked by a guess.
QStringList stableCameraIds(const QList<QtCameraInput>& inputs, const QList<V4l2NodeInfo>& nodes);

// The same for the system's devices.
QStringList stableCameraIds(const QList<QCameraDevice>& devices);

} // namespace klarvis
