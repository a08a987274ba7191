#include "camera/v4l2_camera_backend.h"

#include "camera/v4l2_nodes.h"

#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace klarvis {

namespace {

constexpr int kFlagAuto = 1;
constexpr int kFlagManual = 2;

// One device control with its optional automatic companion.
struct ControlSpec
{
    __u32 id;
    __u32 autoId; // 0: none
    bool autoIsMenu;
    bool snapToStep;
    bool logAsProcAmp;
};

constexpr ControlSpec kExposure{V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO, true, true, false};
constexpr ControlSpec kFocus{V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO, false, false, false};
constexpr ControlSpec kBrightness{V4L2_CID_BRIGHTNESS, 0, false, false, true};
constexpr ControlSpec kContrast{V4L2_CID_CONTRAST, 0, false, false, true};
constexpr ControlSpec kSaturation{V4L2_CID_SATURATION, 0, false, false, true};
constexpr ControlSpec kGain{V4L2_CID_GAIN, V4L2_CID_AUTOGAIN, false, false, true};
constexpr ControlSpec kGamma{V4L2_CID_GAMMA, 0, false, false, false};
constexpr ControlSpec kWhiteBalance{V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE, false,
                                    false, false};

struct Control
{
    bool present = false;
    v4l2_queryctrl query{};
};

Control queryControl(const V4l2Io& io, int fd, __u32 id)
{
    Control c;
    c.query.id = id;
    c.present = io.queryctrl(fd, c.query) == 0 && !(c.query.flags & V4L2_CTRL_FLAG_DISABLED);
    return c;
}

bool menuOffers(const V4l2Io& io, int fd, const v4l2_queryctrl& q, int item)
{
    if (item < q.minimum || item > q.maximum)
        return false;
    v4l2_querymenu menu{};
    menu.id = q.id;
    menu.index = __u32(item);
    return io.querymenu(fd, menu) == 0;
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

Companion queryCompanion(const V4l2Io& io, int fd, const ControlSpec& spec)
{
    Companion c;
    if (spec.autoId == 0)
        return c;
    const Control ctrl = queryControl(io, fd, spec.autoId);
    if (!ctrl.present)
        return c;
    c.present = true;
    c.id = spec.autoId;
    c.writable = !(ctrl.query.flags & V4L2_CTRL_FLAG_READ_ONLY);
    if (spec.autoIsMenu) {
        // Most cameras offer only aperture priority as their automatic exposure.
        if (menuOffers(io, fd, ctrl.query, V4L2_EXPOSURE_AUTO)) {
            c.autoValue = V4L2_EXPOSURE_AUTO;
            c.canAuto = true;
        } else if (menuOffers(io, fd, ctrl.query, V4L2_EXPOSURE_APERTURE_PRIORITY)) {
            c.autoValue = V4L2_EXPOSURE_APERTURE_PRIORITY;
            c.canAuto = true;
        }
        c.manualValue = V4L2_EXPOSURE_MANUAL;
        if (!menuOffers(io, fd, ctrl.query, V4L2_EXPOSURE_MANUAL))
            c.writable = false;
    } else {
        c.autoValue = 1;
        c.manualValue = 0;
        c.canAuto = true;
    }
    c.canAuto = c.canAuto && c.writable;
    return c;
}

bool readControl(const V4l2Io& io, int fd, __u32 id, int& value)
{
    v4l2_control ctrl{};
    ctrl.id = id;
    if (io.getControl(fd, ctrl) != 0)
        return false;
    value = ctrl.value;
    return true;
}

// Writes a value unless the device already holds it; a busy or refused write is logged.
bool writeControl(const V4l2Io& io, int fd, __u32 id, const char* name, int value)
{
    int current = 0;
    if (readControl(io, fd, id, current) && current == value)
        return true;
    v4l2_control ctrl{};
    ctrl.id = id;
    ctrl.value = value;
    const int rc = io.setControl(fd, ctrl);
    if (rc != 0) {
        qWarning().noquote() << QStringLiteral("[V4L2] Steuerung %1 nicht gesetzt (%2): %3")
                                    .arg(QString::fromLatin1(name))
                                    .arg(value)
                                    .arg(QString::fromLocal8Bit(std::strerror(rc)));
        return false;
    }
    return true;
}

int snapToStep(int value, int min, int step)
{
    if (step <= 1)
        return value;
    const int t = value - min + step / 2;
    return t - (t % step) + min;
}

bool applyControl(const V4l2Io& io, int fd, const ControlSpec& spec, int requested)
{
    const Control ctrl = queryControl(io, fd, spec.id);
    if (!ctrl.present)
        return false;
    const v4l2_queryctrl& q = ctrl.query;
    const char* name = reinterpret_cast<const char*>(q.name);
    const Companion companion = queryCompanion(io, fd, spec);

    bool ok = false;
    int value = requested;
    int flagsUsed = kFlagManual;
    if (companion.canAuto && requested <= q.minimum) {
        flagsUsed = kFlagAuto;
        value = q.default_value;
        ok = writeControl(io, fd, companion.id, name, companion.autoValue);
    } else {
        if (spec.snapToStep)
            value = snapToStep(value, q.minimum, q.step);
        value = std::clamp(value, q.minimum, q.maximum);
        bool manual = true;
        if (companion.present && companion.writable)
            manual = writeControl(io, fd, companion.id, name, companion.manualValue);
        // A value control stays inactive while the device still runs it automatically.
        const Control after = queryControl(io, fd, spec.id);
        const bool settable = manual && after.present
            && !(after.query.flags & (V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE));
        ok = settable && writeControl(io, fd, spec.id, name, value);
    }

    if (spec.logAsProcAmp) {
        int readBack = -1;
        int readBackFlags = -1;
        if (readControl(io, fd, spec.id, readBack)) {
            readBackFlags = kFlagManual;
            int autoState = 0;
            if (companion.present && readControl(io, fd, companion.id, autoState))
                readBackFlags = autoState == companion.autoValue ? kFlagAuto : kFlagManual;
        }
        qInfo().noquote() << QStringLiteral("[ProcAmp] prop=%1 requested=%2 flagsUsed=%3 setHR=%4 readBack=%5 readBackFlags=%6")
                                 .arg(QString::fromLatin1(name))
                                 .arg(value)
                                 .arg(flagsUsed)
                                 .arg(ok ? QStringLiteral("OK") : QStringLiteral("FAIL"))
                                 .arg(readBack)
                                 .arg(readBackFlags);
    }
    return ok;
}

CameraPropertyRange queryRange(const V4l2Io& io, int fd, const ControlSpec& spec)
{
    CameraPropertyRange range;
    const Control ctrl = queryControl(io, fd, spec.id);
    if (!ctrl.present)
        return range;
    range.min = ctrl.query.minimum;
    range.max = ctrl.query.maximum;
    range.step = ctrl.query.step > 0 ? ctrl.query.step : 1;
    range.defaultValue = ctrl.query.default_value;
    range.supported = true;
    range.canAuto = queryCompanion(io, fd, spec).canAuto;
    return range;
}

} // namespace

V4l2CameraBackend::V4l2CameraBackend(std::shared_ptr<const V4l2Io> io)
    : m_io(std::move(io))
{
}

int V4l2CameraBackend::openDevice(const CameraSettings& settings, QString* error) const
{
    const QList<V4l2NodeInfo> nodes = listCaptureNodes(*m_io);
    if (nodes.isEmpty()) {
        if (error)
            *error = QStringLiteral("Keine V4L2-Kameras gefunden.");
        return -1;
    }
    const int index = findNodeForSettings(nodes, settings);
    if (index < 0)
        return -1;
    const int fd = m_io->open(nodes[index].path);
    if (fd < 0 && error)
        *error = QStringLiteral("V4L2-Kamera konnte nicht geöffnet werden: %1").arg(nodes[index].path);
    return fd;
}

bool V4l2CameraBackend::apply(const CameraSettings& settings, QString* error)
{
    if (error)
        error->clear();
    const int fd = openDevice(settings, error);
    if (fd < 0)
        return false;
    bool any = false;
    any |= applyControl(*m_io, fd, kExposure, settings.captureTimeMs);
    any |= applyControl(*m_io, fd, kFocus, settings.focusValue);
    any |= applyControl(*m_io, fd, kBrightness, settings.brightness);
    any |= applyControl(*m_io, fd, kContrast, settings.contrast);
    any |= applyControl(*m_io, fd, kSaturation, settings.saturation);
    any |= applyControl(*m_io, fd, kGain, settings.gain);
    m_io->close(fd);
    return any;
}

bool V4l2CameraBackend::queryCapabilities(const CameraSettings& settings, CameraCapabilities& caps,
                                          QString* error)
{
    if (error)
        error->clear();
    caps = CameraCapabilities();
    const int fd = openDevice(settings, error);
    if (fd < 0)
        return false;
    caps.exposure = queryRange(*m_io, fd, kExposure);
    caps.focus = queryRange(*m_io, fd, kFocus);
    caps.brightness = queryRange(*m_io, fd, kBrightness);
    caps.contrast = queryRange(*m_io, fd, kContrast);
    caps.saturation = queryRange(*m_io, fd, kSaturation);
    caps.gain = queryRange(*m_io, fd, kGain);
    caps.gamma = queryRange(*m_io, fd, kGamma);
    caps.whiteBalance = queryRange(*m_io, fd, kWhiteBalance);
    m_io->close(fd);
    return caps.anySupported();
}

} // namespace klarvis
