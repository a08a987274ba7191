// GUI-thread time of one picture-control change during a slider drag (brightness one step up),
// against a scripted USB camera whose calls take as long as a UVC camera's: opening a node 2 ms
// (a USB resume of an idle camera takes far longer), a control write 1 ms (one control
// transfer), a read 50 us (the driver caches values). Two cameras with a metadata node each.
//   ListEveryNodePerWrite  the former path: every node opened to find the camera, on the GUI thread
//   NodeFoundOncePerStart  the node found once per camera start, still written on the GUI thread
//   HandedToWriter         what the GUI thread does now: hand the values to the control writer
//   WriterDrainsDrag       a drag of 20 steps handed over, until the device holds the last one
// The camera controller needs a running QCamera to reach its control writes, so the rig calls
// what its applyProperties() calls with the same backend and settings.

#include "camera/camera_control_writer.h"
#include "camera/v4l2_camera_backend.h"
#include "fixtures/fake_v4l2_io.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace klarvis;
using namespace klarvis::test;
using namespace std::chrono_literals;

namespace {

struct Rig
{
    Rig()
        : io(std::make_shared<FakeV4l2Io>(QList<FakeNode>{
            uvcCamera("/dev/video0", "Integrated Camera", "usb-0000:00:14.0-5",
                      "usb-Chicony_Integrated_Camera-video-index0"),
            metadataNode("/dev/video1", "Integrated Camera", "usb-0000:00:14.0-5",
                         "usb-Chicony_Integrated_Camera-video-index1"),
            uvcCamera("/dev/video2", "Scope Cam", "usb-0000:00:14.0-2", "usb-Scope_Cam_0001-video-index0"),
            metadataNode("/dev/video3", "Scope Cam", "usb-0000:00:14.0-2", "usb-Scope_Cam_0001-video-index1")}))
        , backend(io)
    {
        settings.cameraName = QStringLiteral("Scope Cam");
        settings.cameraId = QStringLiteral("usb-Scope_Cam_0001-video-index0");
        settings.captureTimeMs = 300;
        settings.focusValue = 100;
        settings.contrast = 32;
        settings.saturation = 64;
        settings.gain = 10;
        backend.apply(settings, nullptr);
        io->setLatency(2000us, 50us, 1000us);
    }

    // One slider step: the brightness walks up and down its range.
    const CameraSettings& step()
    {
        settings.brightness = settings.brightness >= 60 ? -60 : settings.brightness + 1;
        return settings;
    }

    std::shared_ptr<FakeV4l2Io> io;
    V4l2CameraBackend backend;
    CameraSettings settings;
};

void BM_ListEveryNodePerWrite(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        rig.backend.refreshDevices();
        rig.backend.apply(rig.step(), nullptr);
    }
}
BENCHMARK(BM_ListEveryNodePerWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NodeFoundOncePerStart(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        rig.backend.apply(rig.step(), nullptr);
}
BENCHMARK(BM_NodeFoundOncePerStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandedToWriter(benchmark::State& state)
{
    Rig rig;
    CameraControlWriter writer(rig.backend);
    for (auto _ : state)
        writer.submit(rig.step());
    writer.wait();
}
BENCHMARK(BM_HandedToWriter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriterDrainsDrag(benchmark::State& state)
{
    Rig rig;
    CameraControlWriter writer(rig.backend);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            writer.submit(rig.step());
        writer.wait();
    }
}
BENCHMARK(BM_WriterDrainsDrag)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
