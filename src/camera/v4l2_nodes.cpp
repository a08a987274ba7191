#include "camera/v4l2_nodes.h"

#include <cstring>

namespace klarvis {

namespace {

QString fixedText(const __u8* bytes, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes), int(strnlen(reinterpret_cast<const char*>(bytes), size)));
}

bool isCaptureNode(const v4l2_capability& cap)
{
    const __u32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    return caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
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
        io.close(fd);
        if (rc != 0 || !isCaptureNode(cap))
            continue;
        nodes.append({path, fixedText(cap.card, sizeof cap.card), fixedText(cap.bus_info, sizeof cap.bus_info),
                      links.value(path)});
    }
    return nodes;
}

QString nodeIdentity(const V4l2NodeInfo& node)
{
    if (!node.byIdName.isEmpty())
        return node.byIdName;
    return QStringLiteral("%1 %2").arg(node.busInfo, node.card);
}

int findNodeForSettings(const QList<V4l2NodeInfo>& nodes, const CameraSettings& settings)
{
    if (nodes.isEmpty())
        return -1;
    if (!settings.cameraId.isEmpty()) {
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodeIdentity(nodes[i]) == settings.cameraId)
                return i;
        }
    }
    if (!settings.cameraName.isEmpty()) {
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes[i].card.compare(settings.cameraName, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    if (settings.cameraIndex >= 0 && settings.cameraIndex < nodes.size())
        return settings.cameraIndex;
    return -1;
}

} // namespace klarvis
