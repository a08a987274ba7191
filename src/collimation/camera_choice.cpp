/*
 * Keeps the list of cameras, the selected index and the names, and writes the chosen device and
 * capture size into settings that the caller passes in. refresh rebuilds the list and must run
 * before select or selectResolution can succeed. Each choice reports what it replaced, so the
 * caller can react to another camera or another size. The read-only queries go through
 * selectedValid or a matching bounds check, so they also work with an empty list.
 */
#include "collimation/camera_choice.h"

#include "camera/camera_enumerator.h"

#include <QDebug>

#include <utility>

namespace klarvis {

namespace {

// A function-local static is built on first use, and all CameraChoice objects share it.
CameraChoice::DeviceEnumerator& deviceEnumerator()
{
    static CameraChoice::DeviceEnumerator enumerator = &enumerateCameraDevices;
    return enumerator;
}

} // namespace

void CameraChoice::setDeviceEnumerator(DeviceEnumerator enumerator)
{
    // An empty function puts the system's enumerator back; storing it as it is would make the next
    // refresh throw std::bad_function_call.
    deviceEnumerator() = enumerator ? std::move(enumerator) : DeviceEnumerator(&enumerateCameraDevices);
}

CameraChoice::Outcome CameraChoice::refresh(CameraSettings& camera)
{
    m_cameras = deviceEnumerator()();
    qInfo() << "[CameraEnumeration] devices found:" << m_cameras.size();
    for (const CameraDeviceInfo& d : std::as_const(m_cameras))
        qInfo() << "  -" << d.description << "id=" << d.id << "formats=" << d.formats.size();

    m_names.clear();
    for (const CameraDeviceInfo& d : std::as_const(m_cameras))
        m_names << d.description;

    // Copied before takeDevice overwrites the settings, because the comparison for otherCamera
    // further down needs the old id.
    const QString storedId = camera.cameraId;
    const QString storedName = camera.cameraName;
    m_selected = 0;
    for (int i = 0; i < m_cameras.size(); ++i) {
        if (m_cameras[i].id == storedId || m_cameras[i].description == storedName) {
            m_selected = i;
            break;
        }
    }

    Outcome outcome;
    // Without devices the settings keep the stored camera and size, so a camera that is plugged in
    // later can still be matched.
    if (m_cameras.isEmpty())
        return outcome;
    const CameraDeviceInfo& d = m_cameras[m_selected];
    outcome.size = takeNearestSize(d, camera);
    takeDevice(d, camera);
    // An empty stored id means no camera was chosen before, which does not count as a change.
    outcome.otherCamera = !storedId.isEmpty() && d.id != storedId;
    return outcome;
}

std::optional<CameraChoice::Outcome> CameraChoice::select(int index, CameraSettings& camera)
{
    if (index < 0 || index >= m_cameras.size())
        return std::nullopt;
    const CameraDeviceInfo& d = m_cameras[index];
    Outcome outcome;
    // Has to be compared before takeDevice replaces cameraId; afterwards both ids would be equal.
    outcome.otherCamera = !camera.cameraId.isEmpty() && camera.cameraId != d.id;
    // Set before takeDevice, which stores m_selected as the camera index in the settings.
    m_selected = index;
    takeDevice(d, camera);
    outcome.size = takeNearestSize(d, camera);
    return outcome;
}

std::optional<CameraChoice::SizeChange> CameraChoice::selectResolution(int index, CameraSettings& camera) const
{
    const QList<CameraFormatInfo> formats = selectedFormats();
    // The formats are an empty list when the selection is invalid, so fetching them ahead of this
    // check is harmless.
    if (!selectedValid() || index < 0 || index >= formats.size())
        return std::nullopt;
    const SizeChange change{camera.cameraResolutionX, camera.cameraResolutionY, formats[index].width,
                            formats[index].height};
    camera.cameraResolutionX = change.newWidth;
    camera.cameraResolutionY = change.newHeight;
    return change;
}

// The device list knows no focus range (0/0); the range the running camera reported stays as
// long as the same camera is selected, or a list refresh would disable focus control.
void CameraChoice::takeDevice(const CameraDeviceInfo& device, CameraSettings& camera) const
{
    // Evaluated before cameraId is overwritten below. With a reported range of 0 to 255,
    // refreshing the same camera with 0/0 keeps 0 to 255, while switching to another camera with
    // 0/0 resets the range to 0/0.
    const bool sameCamera = !camera.cameraId.isEmpty() && device.id == camera.cameraId;
    if (!sameCamera || device.focusMin != 0 || device.focusMax != 0) {
        camera.focusRangeMin = device.focusMin;
        camera.focusRangeMax = device.focusMax;
    }
    camera.cameraId = device.id;
    camera.cameraName = device.description;
    camera.cameraIndex = m_selected;
}

// Moves the stored size to the nearest one the device offers. A change is returned even when old
// and new size are equal, so callers that care must compare them; nothing is returned, and the
// size stays, when no format is found.
std::optional<CameraChoice::SizeChange> CameraChoice::takeNearestSize(const CameraDeviceInfo& device,
                                                                      CameraSettings& camera)
{
    const int i =
        ResolutionChoice::nearestFormatIndex(device.formats, camera.cameraResolutionX, camera.cameraResolutionY);
    if (i < 0)
        return std::nullopt;
    const SizeChange change{camera.cameraResolutionX, camera.cameraResolutionY, device.formats[i].width,
                            device.formats[i].height};
    camera.cameraResolutionX = change.newWidth;
    camera.cameraResolutionY = change.newHeight;
    return change;
}

bool CameraChoice::selectedValid() const
{
    return m_selected >= 0 && m_selected < m_cameras.size();
}

QList<CameraFormatInfo> CameraChoice::selectedFormats() const
{
    return selectedValid() ? m_cameras[m_selected].formats : QList<CameraFormatInfo>();
}

// Checked against m_names, which refresh fills in the same order as m_cameras, so one index serves
// both lists.
QString CameraChoice::selectedName() const
{
    return m_selected >= 0 && m_selected < m_names.size() ? m_names[m_selected] : QString();
}

QString CameraChoice::selectedId() const
{
    return selectedValid() ? m_cameras[m_selected].id : QString();
}

QStringList CameraChoice::resolutionOptions() const
{
    if (!selectedValid())
        return {};
    return ResolutionChoice::optionTexts(selectedFormats());
}

// Gives -1 without a valid selection. The index is worked out from the size in the settings and
// not stored here.
int CameraChoice::selectedResolutionIndex(const CameraSettings& camera) const
{
    if (!selectedValid())
        return -1;
    return ResolutionChoice::nearestFormatIndex(selectedFormats(), camera.cameraResolutionX, camera.cameraResolutionY);
}

ResolutionChoice::Limits CameraChoice::limits() const
{
    return ResolutionChoice::limits(selectedFormats());
}

} // namespace klarvis
