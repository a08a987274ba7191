// Reading a 24-megapixel camera JPEG as a profile photo: decoding at reduced size against a full
// decode followed by a smooth scale. The photo has what makes camera JPEGs costly to decode:
// sharp detail of all sizes and sensor noise.
#include "fixtures/camera_scene.h"
#include "profiles/profile_photo.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString largeJpeg()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const cv::Mat bgr = klarvis::test::cameraLikeScene(cv::Size(6000, 4000), 2.0, 3);
        QImage image(bgr.cols, bgr.rows, QImage::Format_RGB888);
        for (int y = 0; y < bgr.rows; ++y) {
            const uchar* from = bgr.ptr(y);
            uchar* to = image.scanLine(y);
            for (int x = 0; x < bgr.cols; ++x) {
                to[3 * x] = from[3 * x + 2];
                to[3 * x + 1] = from[3 * x + 1];
                to[3 * x + 2] = from[3 * x];
            }
        }
        const QString p = dir.filePath("gross.jpg");
        image.save(p, "JPEG", 92);
        return p;
    }();
    return path;
}

void BM_ReadReduced(benchmark::State& state)
{
    const QString path = largeJpeg();
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(klarvis::photo::readUpright(path, &error));
    }
}
BENCHMARK(BM_ReadReduced)->Unit(benchmark::kMillisecond);

void BM_ReadFullThenScale(benchmark::State& state)
{
    const QString path = largeJpeg();
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage full = reader.read();
        benchmark::DoNotOptimize(full.scaled(1024, 1024, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}
BENCHMARK(BM_ReadFullThenScale)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
