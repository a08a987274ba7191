// Per-frame cost of the camera picture's road: the GUI thread's intake (video frame to the
// picture handed to the worker), the worker's preview path, and the scene item's upload, each
// printed next to a plain copy of the same bytes ("x_copy" = time / copy time). The last group
// drives the whole controller at 30 fps and counts what reaches the scene.
//
// Run pinned to two cores to check the 30 fps goal: taskset -c 0,1 build/bench/bench_frame_pipeline

#include "camera/camera_controller.h"
#include "camera/frame_conversion.h"
#include "camera/picture_adjustments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

using namespace klarvis;

namespace {

using Clock = std::chrono::steady_clock;

const QSize kSizes[] = {{1920, 1080}, {3264, 2448}};

// Median time of copying `bytes` bytes, in seconds.
double plainCopySeconds(size_t bytes)
{
    std::vector<char> a(bytes, 1), b(bytes);
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = Clock::now();
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x + y) & 255);
    }
    return image;
}

// A camera frame of the given pixel format, filled with a pattern.
QVideoFrame cameraFrame(QSize size, QVideoFrameFormat::PixelFormat pixelFormat)
{
    QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        uchar* bits = frame.bits(plane);
        const size_t bytes = size_t(frame.mappedBytes(plane));
        for (size_t i = 0; i < bytes; ++i)
            bits[i] = uchar((i * 31) >> 4);
    }
    frame.unmap();
    return frame;
}

size_t frameBytes(const QVideoFrame& frame)
{
    QVideoFrame copy = frame;
    copy.map(QVideoFrame::ReadOnly);
    size_t bytes = 0;
    for (int plane = 0; plane < copy.planeCount(); ++plane)
        bytes += size_t(copy.mappedBytes(plane));
    copy.unmap();
    return bytes;
}

template<typename Body>
void timed(benchmark::State& state, size_t bytes, Body body)
{
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        body();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["x_copy"] = (total / double(state.iterations())) / plainCopySeconds(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// What onVideoFrame does on the GUI thread: share the frame and copy the settings.
void BM_Intake(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame frame = cameraFrame(size, pixelFormat);
    AppSettings settings;
    timed(state, frameBytes(frame), [&] {
        QVideoFrame shared = frame;
        AppSettings copy = settings;
        benchmark::DoNotOptimize(shared);
        benchmark::DoNotOptimize(copy);
    });
}

// For comparison: Qt's own conversion to a picture on the GUI thread, then to RGB888. Qt caches
// the picture in the frame, so every round gets a fresh frame.
void BM_IntakeQtToImage(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame pattern = cameraFrame(size, pixelFormat);
    double total = 0;
    for (auto _ : state) {
        QVideoFrame frame = cameraFrame(size, pixelFormat);
        const auto t0 = Clock::now();
        QImage image = frame.toImage().convertToFormat(QImage::Format_RGB888);
        benchmark::DoNotOptimize(image.constBits());
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["x_copy"] = (total / double(state.iterations())) / plainCopySeconds(frameBytes(pattern));
}

// The worker's preview path from the camera frame to the published picture.
void BM_PreviewPath(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat, bool adjusted)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame frame = cameraFrame(size, pixelFormat);
    CameraSettings camera;
    if (adjusted) {
        camera.brightness = 10;
        camera.contrast = 60;
        camera.saturation = 70;
    }
    cv::Mat bgr;
    QImage previous;
    timed(state, size_t(size.width()) * size_t(size.height()) * 4, [&] {
        toBgrWorkingCopy(frame, bgr);
        applyColorAdjustments(bgr, camera);
        previous = toSceneImage(bgr, std::move(previous));
        benchmark::DoNotOptimize(previous.constBits());
    });
}

// What an RHI scene graph does on the processor before the bytes go to graphics memory: there
// is no 3-byte texture format, so RGB888 is repacked into 4-byte RGBA; 32-bit RGB goes as it is
// (BGRA8). The copy into the staging buffer is the same in both and stands for the upload.
void BM_Upload(benchmark::State& state, QImage::Format format)
{
    const QSize size = kSizes[state.range(0)];
    const QImage picture = testPicture(size).convertToFormat(format);
    std::vector<uchar> staging(size_t(size.width()) * size_t(size.height()) * 4);
    timed(state, staging.size(), [&] {
        const QImage upload = picture.format() == QImage::Format_RGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        std::memcpy(staging.data(), upload.constBits(), staging.size());
        benchmark::DoNotOptimize(staging.data());
    });
}

// The software scene graph: the pixmap it makes of each new picture.
void BM_UploadSoftware(benchmark::State& state, QImage::Format format)
{
    const QSize size = kSizes[state.range(0)];
    const QImage picture = testPicture(size).convertToFormat(format);
    timed(state, size_t(picture.width()) * size_t(picture.height()) * 4, [&] {
        QImage fresh = picture;
        fresh.bits(); // a new frame: nothing cached
        QPixmap pixmap = QPixmap::fromImage(fresh);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    });
}

// Frames at 30 per second into the controller for three seconds; counts what is published.
void BM_Pipeline30fps(benchmark::State& state)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame frame = cameraFrame(size, QVideoFrameFormat::Format_YUYV);
    for (auto _ : state) {
        CameraController controller(nullptr, nullptr);
        int published = 0;
        QObject::connect(&controller, &CameraController::frameReady, [&](const QImage&) { ++published; });
        controller.startCamera();
        const int offered = 90;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < offered; ++i) {
            controller.onVideoFrame(frame);
            const qint64 due = (i + 1) * 1000 / 30;
            while (clock.elapsed() < due) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
                QThread::usleep(500);
            }
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.elapsed()) / 1000.0);
        state.counters["offered"] = offered;
        state.counters["published"] = published;
        state.counters["published_fps"] = published * 1000.0 / double(clock.elapsed());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Intake, yuyv, QVideoFrameFormat::Format_YUYV)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IntakeQtToImage, yuyv, QVideoFrameFormat::Format_YUYV)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IntakeQtToImage, nv12, QVideoFrameFormat::Format_NV12)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv, QVideoFrameFormat::Format_YUYV, false)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, nv12, QVideoFrameFormat::Format_NV12, false)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, i420, QVideoFrameFormat::Format_YUV420P, false)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, bgrx, QVideoFrameFormat::Format_BGRX8888, false)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv_adjusted, QVideoFrameFormat::Format_YUYV, true)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Upload, rgb32, QImage::Format_RGB32)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Upload, rgb888, QImage::Format_RGB888)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UploadSoftware, rgb32, QImage::Format_RGB32)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UploadSoftware, rgb888, QImage::Format_RGB888)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline30fps)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
