/*
 * Lists the video capture nodes and finds the one that stored settings refer to. listCaptureNodes
 * opens each node just long enough to read its capabilities, then assignNodeIdentities works on
 * the full list, because whether a by-id name can serve as identity depends on the other nodes.
 * findNodeForSettings compares the settings with that finished list and touches no device.
 */
#include "camera/v4l2_nodes.h"

#include <cstring>

namespace klarvis {

namespace {

QString fixedText(const __u8* bytes, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes),
                             int(strnlen(reinterpret_cast<const char*>(bytes), size)));
}

bool isCaptureNode(const v4l2_capability& cap)
{
    // `capabilities` covers the whole device, `device_caps` this node alone. Going by the first, a
    // camera's metadata node would pass as a capture node too.
    const __u32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    return caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
}

bool byIdNameIsOwn(const QList<V4l2NodeInfo>& nodes, int index)
{
    const V4l2NodeInfo& node = nodes[index];
    if (node.byIdName.isEmpty())
        return false;
    for (int i = 0; i < nodes.size(); ++i) {
        if (i == index)
            continue;
        if (nodes[i].byIdName == node.byIdName)
            return false;
        if (nodes[i].byIdName.isEmpty() && nodes[i].card == node.card)
            return false;
    }
    return true;
}

} // namespace

QList<V4l2NodeInfo> listCaptureNodes(const V4l2Io& io)
{
    QList<V4l2NodeInfo> nodes;
    const QMap<QString, QString> links = io.byIdLinks();
    for (const QString& path : io.videoNodes()) {
        const int fd = io.open(path);
        if (fd < 0)
            continue;
        v4l2_capability cap{};
        const int rc = io.querycap(fd, cap);
        // Closed before the result is checked, so a skipped node leaves no descriptor open.
        io.close(fd);
        if (rc != 0 || !isCaptureNode(cap))
            continue;
        nodes.append({path, fixedText(cap.card, sizeof cap.card), fixedText(cap.bus_info, sizeof cap.bus_info),
                      links.value(path), QString()});
    }
    assignNodeIdentities(nodes);
    return nodes;
}

void assignNodeIdentities(QList<V4l2NodeInfo>& nodes)
{
    QStringList identities;
    for (int i = 0; i < nodes.size(); ++i) {
        identities.append(byIdNameIsOwn(nodes, i) ? nodes[i].byIdName
                                                  : QStringLiteral("%1 %2").arg(nodes[i].busInfo, nodes[i].card));
    }
    for (int i = 0; i < nodes.size(); ++i)
        nodes[i].identity = identities[i];
}

NodeMatch findNodeForSettings(const QList<V4l2NodeInfo>& nodes, const CameraSettings& settings)
{
    // Finds the one node that fits. A second hit clears the index again, so `index` and
    // `ambiguous` are never both set.
    const auto unique = [&](auto fits) {
        NodeMatch match;
        for (int i = 0; i < nodes.size(); ++i) {
            if (!fits(nodes[i]))
                continue;
            if (match.index >= 0) {
                match.index = -1;
                match.ambiguous = true;
                return match;
            }
            match.index = i;
        }
        return match;
    };
    if (!settings.cameraId.isEmpty()) {
        const NodeMatch byId = unique([&](const V4l2NodeInfo& n) { return n.identity == settings.cameraId; });
        // An ambiguous identity ends the search; only an identity that no node has leads on to the
        // name.
        if (byId.index >= 0 || byId.ambiguous)
            return byId;
    }
    if (!settings.cameraName.isEmpty())
        return unique(
            [&](const V4l2NodeInfo& n) { return n.card.compare(settings.cameraName, Qt::CaseInsensitive) == 0; });
    if (!settings.cameraId.isEmpty())
        return {};
    // Counts positions in the list, not device numbers: with capture nodes video0 and video2,
    // index 1 is video2.
    if (settings.cameraIndex >= 0 && settings.cameraIndex < nodes.size())
        return {settings.cameraIndex, false};
    return {};
}

} // namespace klarvis
