/*
 * Turns camera settings into V4L2 control writes, and the controls' limits into capability ranges.
 * Both entry points get a descriptor from openDevice, wrap it in a Device, hand one ControlSpec
 * after another to applyControl or queryRange and close it again. Those two share the lookups of a
 * control and its companion, so apply switches to automatic under the same conditions that
 * queryCapabilities reports as canAuto. The chosen node and the set of reported controls outlive a
 * call and are locked only while they are read or changed.
 */
#include "camera/v4l2_camera_backend.h"

#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace klarvis {

namespace {

// These two appear only in the [ProcAmp] log line; no device call receives them.
constexpr int kFlagAuto = 1;
constexpr int kFlagManual = 2;

// One device control with its optional automatic companion.
struct ControlSpec
{
    __u32 id;
    __u32 autoId; // 0: none
    // True where the companion is a menu of modes (exposure), false where it is a 0/1 switch.
    bool autoIsMenu;
    // applyControl then reads the control back and logs request and result in one line.
    bool logAsProcAmp;
};

constexpr ControlSpec kExposure{V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO, true, false};
constexpr ControlSpec kFocus{V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO, false, false};
constexpr ControlSpec kBrightness{V4L2_CID_BRIGHTNESS, 0, false, true};
constexpr ControlSpec kContrast{V4L2_CID_CONTRAST, 0, false, true};
constexpr ControlSpec kSaturation{V4L2_CID_SATURATION, 0, false, true};
constexpr ControlSpec kGain{V4L2_CID_GAIN, V4L2_CID_AUTOGAIN, false, true};
constexpr ControlSpec kGamma{V4L2_CID_GAMMA, 0, false, false};
constexpr ControlSpec kWhiteBalance{V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE, false, false};

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One opened device. `usable` decides whether a value control is a slider (and logs once when not).
struct Device
{
    const V4l2Io& io;
    int fd;
    std::function<bool(const v4l2_queryctrl&)> usable;
};

struct Control
{
    bool present = false;
    v4l2_queryctrl query{};
};

// A failed query and a disabled control both come back as not present. Read-only and inactive
// controls still count as present, so code that writes has to look at those flags itself.
Control queryControl(const Device& d, __u32 id)
{
    Control c;
    c.query.id = id;
    c.present = d.io.queryctrl(d.fd, c.query) == 0 && !(c.query.flags & V4L2_CTRL_FLAG_DISABLED);
    return c;
}

// A value control the application can drive as a slider.
Control queryValueControl(const Device& d, __u32 id)
{
    Control c = queryControl(d, id);
    c.present = c.present && d.usable(c.query);
    return c;
}

// Menus may have gaps: an index inside minimum..maximum is offered only if the driver also answers
// the query for that entry.
bool menuOffers(const Device& d, const v4l2_queryctrl& q, int item)
{
    if (item < q.minimum || item > q.maximum)
        return false;
    v4l2_querymenu menu{};
    menu.id = q.id;
    menu.index = __u32(item);
    return d.io.querymenu(d.fd, menu) == 0;
}

// The automatic companion of a control and the values that switch it on and off.
struct Companion
{
    bool present = false;
    bool canAuto = false;
    bool writable = false;
    int autoValue = 1;
    int manualValue = 0;
    __u32 id = 0;
};

// Only queries, never writes. `present` stays false where the spec names no companion, the driver
// lacks it or its type does not fit the spec; the control is then driven by its value alone.
Companion queryCompanion(const Device& d, const ControlSpec& spec)
{
    Companion c;
    if (spec.autoId == 0)
        return c;
    const Control ctrl = queryControl(d, spec.autoId);
    const __u32 type = ctrl.query.type;
    const bool fitting = spec.autoIsMenu ? type == V4L2_CTRL_TYPE_MENU
                                         : type == V4L2_CTRL_TYPE_BOOLEAN || type == V4L2_CTRL_TYPE_INTEGER;
    if (!ctrl.present || !fitting || ctrl.query.maximum < ctrl.query.minimum)
        return c;
    c.present = true;
    c.id = spec.autoId;
    c.writable = !(ctrl.query.flags & V4L2_CTRL_FLAG_READ_ONLY);
    if (spec.autoIsMenu) {
        // Most cameras offer only aperture priority as their automatic exposure.
        if (menuOffers(d, ctrl.query, V4L2_EXPOSURE_AUTO)) {
            c.autoValue = V4L2_EXPOSURE_AUTO;
            c.canAuto = true;
        } else if (menuOffers(d, ctrl.query, V4L2_EXPOSURE_APERTURE_PRIORITY)) {
            c.autoValue = V4L2_EXPOSURE_APERTURE_PRIORITY;
            c.canAuto = true;
        }
        c.manualValue = V4L2_EXPOSURE_MANUAL;
        // Without a manual entry there would be no way back from automatic, so the companion is
        // not written at all, and canAuto falls with it below.
        if (!menuOffers(d, ctrl.query, V4L2_EXPOSURE_MANUAL))
            c.writable = false;
    } else {
        c.autoValue = 1;
        c.manualValue = 0;
        // Both 0 and 1 must be in range: 0..1 qualifies, while 1..1 could be switched on but not
        // off.
        c.canAuto = ctrl.query.minimum <= 0 && ctrl.query.maximum >= 1;
        c.writable = c.writable && c.canAuto;
    }
    c.canAuto = c.canAuto && c.writable;
    return c;
}

// `value` keeps what the caller put there when the read fails, which is why the log can show -1.
bool readControl(const Device& d, __u32 id, int& value)
{
    v4l2_control ctrl{};
    ctrl.id = id;
    if (d.io.getControl(d.fd, ctrl) != 0)
        return false;
    value = ctrl.value;
    return true;
}

// Writes a value unless the device already holds it; a busy or refused write is logged.
bool writeControl(const Device& d, __u32 id, const char* name, int value)
{
    int current = 0;
    // A control that cannot be read is still written; only a successful read of the same value
    // skips the write.
    if (readControl(d, id, current) && current == value)
        return true;
    v4l2_control ctrl{};
    ctrl.id = id;
    ctrl.value = value;
    const int rc = d.io.setControl(d.fd, ctrl);
    if (rc != 0) {
        qWarning().noquote() << QStringLiteral("[V4L2] Steuerung %1 nicht gesetzt (%2): %3")
                                    .arg(QString::fromLatin1(name))
                                    .arg(value)
                                    .arg(errnoText(rc));
        return false;
    }
    return true;
}

// The value the driver stores for a request: inside the range and on the step grid from the
// minimum (nearest grid value, the highest one that fits at the top).
int onStepGrid(int value, const v4l2_queryctrl& q)
{
    // A step of 0 would divide by zero below, so it counts as 1. The 64-bit type keeps the
    // differences from overflowing when a control spans nearly the whole int range.
    const qint64 step = std::max<qint64>(q.step, 1);
    // std::clamp requires minimum <= maximum, which isUsableRange has checked for each control
    // that gets here.
    const qint64 clamped = std::clamp<qint64>(value, q.minimum, q.maximum);
    // With range 0..255 and step 10, 47 gives (47 + 5) / 10 * 10 = 50. 255 gives 260, which is
    // past the maximum, so it drops back one step to 250.
    qint64 held = q.minimum + (clamped - q.minimum + step / 2) / step * step;
    if (held > q.maximum)
        held -= step;
    return int(held);
}

// Sets one control, through its companion first if it has one. True means the write was accepted
// or not needed; a control that is missing or no slider gives false without any write.
bool applyControl(const Device& d, const ControlSpec& spec, int requested)
{
    const Control ctrl = queryValueControl(d, spec.id);
    if (!ctrl.present)
        return false;
    const v4l2_queryctrl& q = ctrl.query;
    const char* name = reinterpret_cast<const char*>(q.name);
    const Companion companion = queryCompanion(d, spec);

    bool ok = false;
    int value = requested;
    int flagsUsed = kFlagManual;
    // An exposure range of 3..2047 with a request of 0 selects automatic here. Brightness has no
    // companion, so a request at its minimum is written as an ordinary value.
    if (companion.canAuto && requested <= q.minimum) {
        flagsUsed = kFlagAuto;
        // Serves only the log line; the value control itself is not written in automatic mode.
        value = q.default_value;
        ok = writeControl(d, companion.id, name, companion.autoValue);
    } else {
        value = onStepGrid(value, q);
        bool manual = true;
        // A companion that is present but not writable is left alone and `manual` stays true; the
        // flags queried next then decide whether the value can be set.
        if (companion.present && companion.writable)
            manual = writeControl(d, companion.id, name, companion.manualValue);
        // A value control stays inactive while the device still runs it automatically.
        const Control after = queryControl(d, spec.id);
        // The flags in `ctrl` date from before the switch to manual, so the fresh ones in `after`
        // decide.
        const bool settable =
            manual && after.present && !(after.query.flags & (V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE));
        ok = settable && writeControl(d, spec.id, name, value);
    }

    if (spec.logAsProcAmp) {
        int readBack = -1;
        // Stays -1 only if the value cannot be read. Without a readable companion the value is
        // logged as manual.
        int readBackFlags = -1;
        if (readControl(d, spec.id, readBack)) {
            readBackFlags = kFlagManual;
            int autoState = 0;
            if (companion.present && readControl(d, companion.id, autoState))
                readBackFlags = autoState == companion.autoValue ? kFlagAuto : kFlagManual;
        }
        qInfo().noquote() << QStringLiteral(
                                 "[ProcAmp] prop=%1 requested=%2 flagsUsed=%3 setHR=%4 readBack=%5 readBackFlags=%6")
                                 .arg(QString::fromLatin1(name))
                                 .arg(value)
                                 .arg(flagsUsed)
                                 .arg(ok ? QStringLiteral("OK") : QStringLiteral("FAIL"))
                                 .arg(readBack)
                                 .arg(readBackFlags);
    }
    return ok;
}

// Reads limits without changing the device. A missing or unusable control gives the default range,
// and a step of 0 becomes 1, the same step that onStepGrid uses.
CameraPropertyRange queryRange(const Device& d, const ControlSpec& spec)
{
    CameraPropertyRange range;
    const Control ctrl = queryValueControl(d, spec.id);
    if (!ctrl.present)
        return range;
    range.min = ctrl.query.minimum;
    range.max = ctrl.query.maximum;
    range.step = ctrl.query.step > 0 ? ctrl.query.step : 1;
    range.defaultValue = ctrl.query.default_value;
    range.supported = true;
    range.canAuto = queryCompanion(d, spec).canAuto;
    return range;
}

// The card name alone cannot tell two cameras of one model apart, so the bus text has to agree as
// well. A failed capability query counts as another device.
bool sameDevice(const V4l2Io& io, int fd, const V4l2NodeInfo& node)
{
    v4l2_capability cap{};
    if (io.querycap(fd, cap) != 0)
        return false;
    // strnlen stops at the end of the fixed array even if it holds no terminating zero.
    const auto text = [](const __u8* bytes, size_t size) {
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes),
                                 int(strnlen(reinterpret_cast<const char*>(bytes), size)));
    };
    return text(cap.card, sizeof cap.card) == node.card && text(cap.bus_info, sizeof cap.bus_info) == node.busInfo;
}

} // namespace

V4l2CameraBackend::V4l2CameraBackend(std::shared_ptr<const V4l2Io> io)
    : m_io(std::move(io))
{ }

// Drops only the stored node, so the next open lists the devices again. The log-once set stays,
// and a control already reported is not reported again.
void V4l2CameraBackend::refreshDevices()
{
    std::lock_guard lock(m_mutex);
    m_choice.reset();
}

// Copies the three settings fields into the result, so that openDevice can later tell whether the
// choice still belongs to the settings. Without a single clear match the result carries no node.
V4l2CameraBackend::Choice V4l2CameraBackend::choose(const CameraSettings& settings, QString* error) const
{
    Choice choice{settings.cameraId, settings.cameraName, settings.cameraIndex, std::nullopt};
    const QList<V4l2NodeInfo> nodes = listCaptureNodes(*m_io);
    if (nodes.isEmpty()) {
        if (error)
            *error = QStringLiteral("Keine V4L2-Kameras gefunden.");
        return choice;
    }
    const NodeMatch match = findNodeForSettings(nodes, settings);
    if (match.ambiguous) {
        qWarning().noquote() << QStringLiteral("[V4L2] Kamera \"%1\" (%2) ist nicht eindeutig einem Gerät zuzuordnen"
                                               " — keine Hardware-Steuerung")
                                    .arg(settings.cameraName, settings.cameraId);
    }
    if (match.index >= 0)
        choice.node = nodes[match.index];
    return choice;
}

// Uses the stored choice while id, name and index all equal the settings, otherwise asks choose. A
// choice without a node is stored too, so a camera that was not found is not searched for again
// until refreshDevices is called or the settings differ. The caller owns the returned descriptor
// and must close it.
int V4l2CameraBackend::openDevice(const CameraSettings& settings, QString& path, QString* error)
{
    std::optional<Choice> choice;
    {
        std::lock_guard lock(m_mutex);
        if (m_choice && m_choice->id == settings.cameraId && m_choice->name == settings.cameraName
            && m_choice->index == settings.cameraIndex)
            choice = m_choice;
    }
    // The stored node is checked at every open; on a mismatch the nodes are listed once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!choice) {
            choice = choose(settings, error);
            // Taken only after choose has returned, since choose opens every video node and would
            // hold up other threads.
            std::lock_guard lock(m_mutex);
            m_choice = choice;
        }
        if (!choice->node)
            return -1;
        const V4l2NodeInfo& node = *choice->node;
        const int fd = m_io->open(node.path);
        if (fd >= 0 && sameDevice(*m_io, fd, node)) {
            path = node.path;
            return fd;
        }
        if (fd >= 0)
            m_io->close(fd);
        // A descriptor >= 0 here means the node opened but did not identify itself as the stored
        // camera. Only a vanished or swapped device is worth a new listing; errors such as -EBUSY
        // or -EACCES end the loop at once.
        const bool gone = fd >= 0 || fd == -ENODEV || fd == -ENOENT || fd == -ENXIO;
        if (!gone || attempt == 1) {
            if (error) {
                *error = QStringLiteral("V4L2-Kamera konnte nicht geöffnet werden: %1 (%2)")
                             .arg(node.path, fd < 0 ? errnoText(-fd) : QStringLiteral("anderes Gerät"));
            }
            return -1;
        }
        // An empty choice makes the second round call choose and replace the stored one.
        choice.reset();
    }
    return -1;
}

bool V4l2CameraBackend::isUsableRange(const QString& node, const v4l2_queryctrl& query)
{
    const bool slider = query.type == V4L2_CTRL_TYPE_INTEGER && query.maximum >= query.minimum;
    if (slider)
        return true;
    // Node and control id together form the key, so the same control on another node gets its own
    // report.
    const QString key = QStringLiteral("%1 %2").arg(node).arg(query.id);
    {
        // Lookup and insert share one lock, so two threads cannot both report the same control.
        // The logging itself runs after the lock is released.
        std::lock_guard lock(m_mutex);
        if (m_reportedControls.contains(key))
            return false;
        m_reportedControls.insert(key);
    }
    qWarning().noquote() << QStringLiteral("[V4L2] Steuerung \"%1\" von %2 wird nicht genutzt: Typ %3, Bereich %4..%5")
                                .arg(QString::fromUtf8(reinterpret_cast<const char*>(query.name)), node)
                                .arg(query.type)
                                .arg(query.minimum)
                                .arg(query.maximum);
    return false;
}

// True if at least one control succeeded. A refused control goes to the log, not into `error`, and
// does not stop the ones after it.
bool V4l2CameraBackend::apply(const CameraSettings& settings, QString* error)
{
    if (error)
        error->clear();
    QString path;
    const int fd = openDevice(settings, path, error);
    if (fd < 0)
        return false;
    // The lambda refers to the local `path`, so the Device must not outlive this call.
    const Device d{*m_io, fd, [this, &path](const v4l2_queryctrl& q) { return isUsableRange(path, q); }};
    bool any = false;
    // `|=` evaluates its right side every time, whereas `any = any || ...` would stop writing
    // after the first success. Gamma and white balance are only queried, not written here.
    any |= applyControl(d, kExposure, settings.captureTimeMs);
    any |= applyControl(d, kFocus, settings.focusValue);
    any |= applyControl(d, kBrightness, settings.brightness);
    any |= applyControl(d, kContrast, settings.contrast);
    any |= applyControl(d, kSaturation, settings.saturation);
    any |= applyControl(d, kGain, settings.gain);
    m_io->close(fd);
    return any;
}

bool V4l2CameraBackend::queryCapabilities(const CameraSettings& settings, CameraCapabilities& caps, QString* error)
{
    if (error)
        error->clear();
    // Reset before the open, so a failure leaves no ranges of an earlier camera behind.
    caps = CameraCapabilities();
    QString path;
    const int fd = openDevice(settings, path, error);
    if (fd < 0)
        return false;
    const Device d{*m_io, fd, [this, &path](const v4l2_queryctrl& q) { return isUsableRange(path, q); }};
    caps.exposure = queryRange(d, kExposure);
    caps.focus = queryRange(d, kFocus);
    caps.brightness = queryRange(d, kBrightness);
    caps.contrast = queryRange(d, kContrast);
    caps.saturation = queryRange(d, kSaturation);
    caps.gain = queryRange(d, kGain);
    caps.gamma = queryRange(d, kGamma);
    caps.whiteBalance = queryRange(d, kWhiteBalance);
    m_io->close(fd);
    return caps.anySupported();
}

} // namespace klarvis
