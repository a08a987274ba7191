// Reading a 24-megapixel camera JPEG as a profile photo: decoding at reduced size against a full
// decode followed by a smooth scale.
#include "profiles/profile_photo.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString largeJpeg()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
        painter.end();
        const QString p = dir.filePath("gross.jpg");
        image.save(p, "JPEG", 90);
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
