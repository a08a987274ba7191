/*
 * Pairs Qt's camera inputs with V4L2 capture nodes by comparing an input's description with a
 * node's card name. The device overload reduces the Qt devices to id and description, lists the
 * system's nodes and passes both on. The matching rule sits in the list overload alone, which
 * touches no device.
 */
#include "camera/camera_identity.h"

#include "camera/v4l2_system_io.h"

#include <QCameraDevice>
#include <QDebug>

#include <algorithm>

namespace klarvis {

QStringList stableCameraIds(const QList<QtCameraInput>& inputs, const QList<V4l2NodeInfo>& nodes)
{
    QStringList ids;
    QStringList ambiguous;
    for (const QtCameraInput& input : inputs) {
        const auto sameName = [&](const QtCameraInput& other) { return other.description == input.description; };
        const auto sameCard = [&](const V4l2NodeInfo& node) { return node.card == input.description; };
        const qsizetype inputCount = std::count_if(inputs.begin(), inputs.end(), sameName);
        const auto node = std::find_if(nodes.begin(), nodes.end(), sameCard);
        const qsizetype nodeCount = std::count_if(nodes.begin(), nodes.end(), sameCard);
        // One to one only: two inputs and two nodes of one name count 2 and 2, so both inputs keep
        // Qt's id.
        if (inputCount == 1 && nodeCount == 1) {
            ids.append(node->identity);
            continue;
        }
        // A name without a node is not ambiguous; a shared name is collected once, however many
        // inputs carry it.
        if (nodeCount > 0 && !ambiguous.contains(input.description))
            ambiguous.append(input.description);
        ids.append(QString::fromLatin1(input.id));
    }
    for (const QString& name : ambiguous) {
        qWarning().noquote() << QStringLiteral(
                                    "[V4L2] Mehrere Kameras heißen \"%1\": ihre Geräte sind nicht zuzuordnen,"
                                    " Hardware-Steuerung nur über Qt")
                                    .arg(name);
    }
    return ids;
}

QStringList stableCameraIds(const QList<QCameraDevice>& devices)
{
    // Without devices the system's nodes need not be listed.
    if (devices.isEmpty())
        return {};
    QList<QtCameraInput> inputs;
    for (const QCameraDevice& device : devices)
        inputs.append({device.id(), device.description()});
    return stableCameraIds(inputs, listCaptureNodes(V4l2SystemIo()));
}

} // namespace klarvis
