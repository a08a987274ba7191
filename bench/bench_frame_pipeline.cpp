// Per-frame cost of the camera picture's road, on camera-like pictures (shading, sharp shapes,
// fine lines, sensor noise): the GUI thread's intake through the controller's own onVideoFrame,
// the worker's preview path with and without picture adjustments, the decoding of the camera's
// MJPEG, and the scene item's upload. Each is timed side by side with a plain copy of the same
// number of bytes in the same loop ("x_copy" = median time / median copy time).
//
// The 30 fps groups drive the whole controller for three seconds as a camera does: a camera
// thread hands frames to a video sink, whose signal reaches onVideoFrame queued on the GUI
// thread; the pictures are counted where they reach the GUI thread, queued, as the scene item
// gets them, from the first frame on.
//
// Arguments: the size (0: 1920x1080, 1: 3264x2448); for the 30 fps groups the time from the
// camera start to its first frame in ms; for MJPEG the encoder's quality.
//
// One core for the per-frame costs, two for the 30 fps goal:
//   taskset -c 2 build-rel/bench/bench_frame_pipeline --benchmark_filter='Intake|PreviewPath|Decode'
//   taskset -c 2,3 build-rel/bench/bench_frame_pipeline --benchmark_filter=30fps
// With KLARVIS_BENCH_TRACE set, the 30 fps groups print each picture's arrival (ms after start).

#include "camera/camera_controller.h"
#include "camera/frame_conversion.h"
#include "camera/picture_adjustments.h"
#include "camera/video_frame_item.h"
#include "fixtures/camera_scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

using namespace klarvis;

namespace {

using Clock = std::chrono::steady_clock;

const QSize kSizes[] = {{1920, 1080}, {3264, 2448}};
// Sensor noise of a small camera sensor at moderate gain, in grey levels.
constexpr double kNoiseSigma = 3.0;
// Time from the camera start to its first frame that the 30 fps groups grant besides none at
// all: opening a USB camera and starting its stream takes longer than this.
constexpr int kCameraOpenMs = 250;
// The quality at which webcams encode their MJPEG stream, and the one at which an 8 MP frame of
// the camera-like scene comes to about 1.3 MB (1.27 MB), what a USB 2.0 camera can send 30 times
// a second.
constexpr int kCameraJpegQuality = 85;
constexpr int kUsb2JpegQuality = 30;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times `body` with a plain copy of `bytes` bytes before every round, so that both see the same
// machine load; the ratio of the medians is the figure to compare. `prepare` and `settle` run
// untimed before and after each round.
template <typename Body>
void timedAgainstCopy(benchmark::State& state, size_t bytes, Body body, const std::function<void()>& prepare = {},
                      const std::function<void()>& settle = {})
{
    std::vector<char> from(bytes, 1), to(bytes, 2);
    std::vector<double> copies, bodies;
    for (auto _ : state) {
        const auto c0 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        copies.push_back(seconds(c0));
        if (prepare)
            prepare();
        const auto t0 = Clock::now();
        body();
        const double s = seconds(t0);
        if (settle)
            settle();
        bodies.push_back(s);
        state.SetIterationTime(s);
    }
    state.counters["copy_ms"] = median(copies) * 1000.0;
    state.counters["median_ms"] = median(bodies) * 1000.0;
    state.counters["x_copy"] = median(bodies) / median(copies);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

const cv::Mat& scene(QSize size, int variant = 0)
{
    static std::map<std::pair<int, int>, cv::Mat> cache;
    cv::Mat& picture = cache[{size.width(), variant}];
    if (picture.empty())
        picture = test::cameraLikeScene(cv::Size(size.width(), size.height()), kNoiseSigma, 7 + variant);
    return picture;
}

QVideoFrame cameraFrame(QSize size, QVideoFrameFormat::PixelFormat pixelFormat, int variant = 0)
{
    const cv::Mat& bgr = scene(size, variant);
    if (pixelFormat == QVideoFrameFormat::Format_YUYV || pixelFormat == QVideoFrameFormat::Format_YUV420P)
        return test::yuvVideoFrame(bgr, pixelFormat);
    QImage image(size, QImage::Format_RGB32);
    cv::Mat wrapped(size.height(), size.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(bgr, wrapped, cv::COLOR_BGR2BGRA);
    QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(size.width()) * 4);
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

CameraSettings adjustedCamera()
{
    CameraSettings camera;
    camera.brightness = 10;
    camera.contrast = 60;
    camera.saturation = 70;
    return camera;
}

// ---- MJPEG as the camera's pipeline carries it --------------------------------------------

// A camera's MJPEG frame: baseline JPEG with 4:2:2 chroma, as UVC cameras send it.
QByteArray encodeCameraJpeg(const cv::Mat& bgr, int quality)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(bgr.cols);
    info.image_height = JDIMENSION(bgr.rows);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bgr.ptr(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

// What the camera pipeline's decoder (GStreamer's jpegdec, on libjpeg-turbo) does with an MJPEG
// frame: raw YCbCr out with its default fast integer IDCT, no upsampling, copied into a planar
// 4:2:0 frame (4:2:2 chroma keeps every other row), which the video sink then delivers.
QVideoFrame decodeLikeCameraPipeline(const QByteArray& jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.raw_data_out = TRUE;
    info.do_fancy_upsampling = FALSE;
    info.dct_method = JDCT_IFAST;
    info.out_color_space = JCS_YCbCr;
    jpeg_start_decompress(&info);

    const int w = int(info.output_width);
    const int h = int(info.output_height);
    QVideoFrame frame(QVideoFrameFormat(QSize(w, h), QVideoFrameFormat::Format_YUV420P));
    frame.map(QVideoFrame::WriteOnly);
    const int bandRows = info.max_v_samp_factor * DCTSIZE;
    std::vector<std::vector<uchar>> band(3);
    std::vector<JSAMPROW> rows[3];
    for (int c = 0; c < 3; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        const int compRows = bandRows * comp.v_samp_factor / info.max_v_samp_factor;
        const size_t stride = size_t(comp.width_in_blocks) * DCTSIZE;
        band[c].resize(stride * size_t(compRows));
        for (int r = 0; r < compRows; ++r)
            rows[c].push_back(band[c].data() + stride * size_t(r));
    }
    JSAMPARRAY planes[3] = {rows[0].data(), rows[1].data(), rows[2].data()};
    while (info.output_scanline < info.output_height) {
        const int top = int(info.output_scanline);
        jpeg_read_raw_data(&info, planes, JDIMENSION(bandRows));
        for (int r = 0; r < bandRows && top + r < h; ++r)
            std::memcpy(frame.bits(0) + size_t(top + r) * size_t(frame.bytesPerLine(0)), rows[0][size_t(r)], size_t(w));
        for (int c = 1; c < 3; ++c) {
            const int compRows = int(rows[c].size());
            const int step = compRows == bandRows ? 2 : 1; // 4:2:2 keeps every other chroma row
            const int chromaTop = top / 2;
            for (int r = 0, out = 0; r < compRows && chromaTop + out < h / 2; r += step, ++out)
                std::memcpy(frame.bits(c) + size_t(chromaTop + out) * size_t(frame.bytesPerLine(c)), rows[c][size_t(r)],
                            size_t(w / 2));
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    frame.unmap();
    return frame;
}

const std::vector<QByteArray>& cameraJpegs(QSize size, int quality)
{
    static std::map<std::pair<int, int>, std::vector<QByteArray>> cache;
    std::vector<QByteArray>& jpegs = cache[{size.width(), quality}];
    if (jpegs.empty()) {
        for (int variant = 0; variant < 4; ++variant)
            jpegs.push_back(encodeCameraJpeg(scene(size, variant), quality));
    }
    return jpegs;
}

// ---- per-frame costs ------------------------------------------------------------------------

// The GUI thread's part of every frame: the controller's own onVideoFrame (the pipeline claim,
// the mailbox lock, the settings copy and the worker's wake-up). Each round offers a frame to an
// idle worker and, untimed, waits until the worker has published it.
void BM_Intake(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame frame = cameraFrame(size, pixelFormat);
    CameraController controller(nullptr, nullptr);
    std::atomic<int> processed{0};
    controller.setFrameProbe([&](cv::Mat&) { ++processed; });
    AppSettings settings;
    settings.camera = adjustedCamera();
    controller.setSettings(settings);
    controller.startCamera();
    int dropped = 0;
    int before = 0;
    timedAgainstCopy(
        state, frameBytes(frame), [&] { controller.onVideoFrame(frame); }, [&] { before = processed; },
        [&] {
            QElapsedTimer wait;
            wait.start();
            while (processed == before && wait.elapsed() < 500)
                QThread::usleep(100);
            if (processed == before)
                ++dropped;
            QThread::msleep(2); // the worker clears its claim just after publishing
        });
    state.counters["dropped"] = dropped;
}

// For comparison: Qt's own conversion to a picture on the GUI thread, then to RGB888. Qt caches
// the picture in the frame, so every round gets a fresh copy of the frame.
void BM_IntakeQtToImage(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame pattern = cameraFrame(size, pixelFormat);
    QVideoFrame frame;
    timedAgainstCopy(
        state, frameBytes(pattern),
        [&] {
            QImage image = frame.toImage().convertToFormat(QImage::Format_RGB888);
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] { frame = cameraFrame(size, pixelFormat); });
}

// The picture adjustments as they were: convertTo, then an 8-bit HSV round trip of every band.
void referenceAdjustments(cv::Mat& bgr, const CameraSettings& camera)
{
    bgr.convertTo(bgr, -1, camera.contrast / 50.0, double(camera.brightness));
    uchar scaled[256];
    for (int s = 0; s < 256; ++s)
        scaled[s] = cv::saturate_cast<uchar>(float(s) * float(camera.saturation / 50.0));
    constexpr int kBandRows = 32;
    cv::Mat hsv;
    for (int top = 0; top < bgr.rows; top += kBandRows) {
        cv::Mat band = bgr.rowRange(top, std::min(bgr.rows, top + kBandRows));
        cv::cvtColor(band, hsv, cv::COLOR_BGR2HSV);
        for (int y = 0; y < hsv.rows; ++y) {
            uchar* p = hsv.ptr(y);
            for (int x = 0; x < hsv.cols; ++x)
                p[3 * x + 1] = scaled[p[3 * x + 1]];
        }
        cv::cvtColor(hsv, band, cv::COLOR_HSV2BGR);
    }
}

enum class Road { OnePass, TwoPass, Reference };

// The worker's preview path from the camera frame to the published picture, as renderPreviewFrame
// runs it (one pass from the camera's YUV). "TwoPass" is the road before it, in the same run:
// cvtColor into the working copy, then the adjustments fused with the conversion for publishing;
// "Reference" puts the former HSV round trip in the adjustments' place.
void BM_PreviewPath(benchmark::State& state, QVideoFrameFormat::PixelFormat pixelFormat, bool adjusted, Road road)
{
    const QSize size = kSizes[state.range(0)];
    const QVideoFrame frame = cameraFrame(size, pixelFormat);
    const CameraSettings camera = adjusted ? adjustedCamera() : CameraSettings();
    cv::Mat bgr;
    QImage previous;
    timedAgainstCopy(state, size_t(size.width()) * size_t(size.height()) * 4, [&] {
        switch (road) {
        case Road::OnePass:
            previous = toAdjustedSceneImage(frame, ColorAdjustment(camera), bgr, false, std::move(previous));
            break;
        case Road::TwoPass:
            toBgrWorkingCopy(frame, bgr);
            previous = toAdjustedSceneImage(bgr, ColorAdjustment(camera), false, std::move(previous));
            break;
        case Road::Reference:
            toBgrWorkingCopy(frame, bgr);
            referenceAdjustments(bgr, camera);
            previous = toSceneImage(bgr, std::move(previous));
            break;
        }
        benchmark::DoNotOptimize(previous.constBits());
    });
}

// Decoding one camera MJPEG frame as the camera pipeline does, before the frame reaches the
// controller; this runs on the pipeline's own streaming thread.
void BM_DecodeCameraMjpeg(benchmark::State& state)
{
    const QSize size = kSizes[state.range(0)];
    const std::vector<QByteArray>& jpegs = cameraJpegs(size, int(state.range(1)));
    size_t round = 0;
    timedAgainstCopy(state, size_t(size.width()) * size_t(size.height()) * 4, [&] {
        QVideoFrame frame = decodeLikeCameraPipeline(jpegs[round++ % jpegs.size()]);
        benchmark::DoNotOptimize(frame);
    });
    state.counters["jpeg_kib"] = double(jpegs.front().size()) / 1024.0;
}

// What an RHI scene graph does on the processor before the bytes go to graphics memory: there
// is no 3-byte texture format, so RGB888 is repacked into 4-byte RGBA; 32-bit RGB goes as it is
// (BGRA8). The copy into the staging buffer is the same in both and stands for the upload.
void BM_Upload(benchmark::State& state, QImage::Format format)
{
    const QSize size = kSizes[state.range(0)];
    QImage picture(size, QImage::Format_RGB32);
    cv::Mat wrapped(size.height(), size.width(), CV_8UC4, picture.bits(), size_t(picture.bytesPerLine()));
    cv::cvtColor(scene(size), wrapped, cv::COLOR_BGR2BGRA);
    picture = picture.convertToFormat(format);
    std::vector<uchar> staging(size_t(size.width()) * size_t(size.height()) * 4);
    timedAgainstCopy(state, staging.size(), [&] {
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
    QImage picture(size, QImage::Format_RGB32);
    cv::Mat wrapped(size.height(), size.width(), CV_8UC4, picture.bits(), size_t(picture.bytesPerLine()));
    cv::cvtColor(scene(size), wrapped, cv::COLOR_BGR2BGRA);
    picture = picture.convertToFormat(format);
    QImage fresh;
    timedAgainstCopy(
        state, size_t(size.width()) * size_t(size.height()) * 4,
        [&] {
            QPixmap pixmap = QPixmap::fromImage(fresh);
            benchmark::DoNotOptimize(pixmap.cacheKey());
        },
        [&] {
            fresh = picture;
            fresh.bits(); // a new frame: nothing cached
        });
}

// ---- 30 fps through the whole controller ---------------------------------------------------

// A camera offering `offered` frames at 30 per second through a video sink from its own thread,
// as the multimedia backend's streaming thread does. `next` makes frame i (decoding, for MJPEG);
// a frame whose time has passed while the camera thread was still busy is lost at the source.
// Counts the pictures that reach the GUI thread, as the scene item gets them, from the first
// offered frame on. The first frame comes `openMs` after the camera start, the time a camera takes
// to open and start streaming (0: at once, the hardest case).
void runCameraAt30fps(benchmark::State& state, QSize size, int openMs, const std::function<QVideoFrame(int)>& next)
{
    constexpr int kOffered = 90;
    constexpr double kInterval = 1.0 / 30.0;
    for (auto _ : state) {
        CameraController controller(nullptr, nullptr);
        AppSettings settings;
        settings.camera = adjustedCamera();
        // The resolution the user chose: the controller gets ready for it when the camera starts.
        settings.camera.cameraResolutionX = size.width();
        settings.camera.cameraResolutionY = size.height();
        controller.setSettings(settings);
        QVideoSink sink;
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &controller, &CameraController::onVideoFrame);
        VideoFrameItem item;
        QObject::connect(&controller, &CameraController::frameReady, &item, &VideoFrameItem::setFrame);
        // Counted on the GUI thread only, in the receiver's own queued delivery.
        int delivered = 0;
        int firstSecond = 0;
        int afterLastOffer = 0;
        std::atomic<bool> cameraDone{false};
        Clock::time_point start;
        QObject::connect(&controller, &CameraController::frameReady, &item, [&](const QImage&) {
            ++delivered;
            const double ms = seconds(start) * 1000.0;
            if (qEnvironmentVariableIsSet("KLARVIS_BENCH_TRACE"))
                std::fprintf(stderr, "%.0f ", ms);
            if (ms < 1000.0)
                ++firstSecond;
            if (cameraDone)
                ++afterLastOffer;
        });
        start = Clock::now() + std::chrono::milliseconds(openMs);
        controller.startCamera();

        int lostAtSource = 0;
        std::thread camera([&] {
            for (int i = 0; i < kOffered; ++i) {
                const auto due =
                    start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(i * kInterval));
                if (Clock::now()
                    > due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kInterval))) {
                    ++lostAtSource; // the camera overwrote this frame while the previous one was decoded
                    continue;
                }
                std::this_thread::sleep_until(due);
                sink.setVideoFrame(next(i));
            }
            std::this_thread::sleep_until(
                start
                + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kOffered * kInterval)));
            cameraDone = true;
        });
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (cameraDone)
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        camera.join();
        // Whatever was still on its way arrives now: a backlog shows here.
        const double elapsed = seconds(start);
        QElapsedTimer drain;
        drain.start();
        while (drain.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(elapsed);
        state.counters["offered"] = kOffered - lostAtSource;
        state.counters["lost_at_source"] = lostAtSource;
        state.counters["delivered"] = delivered;
        state.counters["first_second"] = firstSecond;
        state.counters["after_last_offer"] = afterLastOffer;
        state.counters["delivered_fps"] = delivered / elapsed;
    }
}

void BM_Pipeline30fps(benchmark::State& state)
{
    const QSize size = kSizes[state.range(0)];
    std::vector<QVideoFrame> frames;
    for (int variant = 0; variant < 4; ++variant)
        frames.push_back(cameraFrame(size, QVideoFrameFormat::Format_YUYV, variant));
    runCameraAt30fps(state, size, int(state.range(1)), [&](int i) { return frames[size_t(i) % frames.size()]; });
}

// The MJPEG road: every frame is decoded on the camera thread as the camera pipeline does.
void BM_Mjpeg30fps(benchmark::State& state)
{
    const QSize size = kSizes[state.range(0)];
    const std::vector<QByteArray>& jpegs = cameraJpegs(size, int(state.range(2)));
    state.counters["jpeg_kib"] = double(jpegs.front().size()) / 1024.0;
    runCameraAt30fps(state, size, int(state.range(1)),
                     [&](int i) { return decodeLikeCameraPipeline(jpegs[size_t(i) % jpegs.size()]); });
}

} // namespace

BENCHMARK_CAPTURE(BM_Intake, yuyv, QVideoFrameFormat::Format_YUYV)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IntakeQtToImage, yuyv, QVideoFrameFormat::Format_YUYV)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv, QVideoFrameFormat::Format_YUYV, false, Road::OnePass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv_two_pass, QVideoFrameFormat::Format_YUYV, false, Road::TwoPass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv_adjusted, QVideoFrameFormat::Format_YUYV, true, Road::OnePass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv_adjusted_two_pass, QVideoFrameFormat::Format_YUYV, true, Road::TwoPass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, yuyv_adjusted_reference, QVideoFrameFormat::Format_YUYV, true, Road::Reference)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, i420, QVideoFrameFormat::Format_YUV420P, false, Road::OnePass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, i420_two_pass, QVideoFrameFormat::Format_YUV420P, false, Road::TwoPass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, i420_adjusted, QVideoFrameFormat::Format_YUV420P, true, Road::OnePass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, i420_adjusted_two_pass, QVideoFrameFormat::Format_YUV420P, true, Road::TwoPass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewPath, bgrx, QVideoFrameFormat::Format_BGRX8888, false, Road::OnePass)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCameraMjpeg)
    ->ArgsProduct({{0, 1}, {kCameraJpegQuality, kUsb2JpegQuality}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Upload, rgb32, QImage::Format_RGB32)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Upload, rgb888, QImage::Format_RGB888)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UploadSoftware, rgb32, QImage::Format_RGB32)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UploadSoftware, rgb888, QImage::Format_RGB888)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline30fps)
    ->ArgsProduct({{0, 1}, {0, kCameraOpenMs}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mjpeg30fps)
    ->ArgsProduct({{0, 1}, {0, kCameraOpenMs}, {kCameraJpegQuality, kUsb2JpegQuality}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::printf("OpenCV threads: %d\n", cv::getNumThreads());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
