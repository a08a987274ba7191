#pragma once

#include "camera/v4l2_io.h"
#include "settings/camera_settings.h"

#include <QList>
#include <QString>

namespace klarvis {

// One V4L2 video capture node.
struct V4l2NodeInfo
{
    QString path;
    QString card;
    QString busInfo;
    QString byIdName;
};

// The capture nodes in node order; metadata and output nodes are left out.
QList<V4l2NodeInfo> listCaptureNodes(const V4l2Io& io);

// The stable identity of a node: its /dev/v4l/by-id name, else bus and card.
QString nodeIdentity(const V4l2NodeInfo& node);

// The node the settings name: the stored identity, else the card name (ignoring case), else the
// stored index. -1 when none fits.
int findNodeForSettings(const QList<V4l2NodeInfo>& nodes, const CameraSettings& settings);

} // namespace klarvis
