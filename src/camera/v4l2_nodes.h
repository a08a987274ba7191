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
    // The stable identity settings store: the by-id name where that name is the node's own,
    // else bus and card, which stay with the USB port.
    QString identity;

    bool operator==(const V4l2NodeInfo& other) const = default;
};

// The capture nodes in node order, with their identities; metadata and output nodes and nodes
// that cannot be opened are left out.
QList<V4l2NodeInfo> listCaptureNodes(const V4l2Io& io);

// Fills `identity` of every node. udev names a by-id link from vendor, model and serial number,
// so identical cameras without a serial share one link that points at whichever came last: a
// by-id name that another node shares, or that a node of the same card lacks, is not used.
void assignNodeIdentities(QList<V4l2NodeInfo>& nodes);

struct NodeMatch
{
    int index = -1;
    // Several nodes fit equally well; nothing is chosen rather than a guess.
    bool ambiguous = false;
};

// The node the settings name: the stored identity, else the card name (ignoring case); the
// stored index only when neither an identity nor a name is stored, since a camera of another
// capture stack has no node and must not reach an unrelated one.
NodeMatch findNodeForSettings(const QList<V4l2NodeInfo>& nodes, const CameraSettings& settings);

} // namespace klarvis
