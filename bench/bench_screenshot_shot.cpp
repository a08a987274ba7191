// What one screenshot costs the GUI thread in a folder that holds many shots: the real entry point
// (ScreenshotWriter::save) with a camera picture of collimation (dark discs on a bright, noisy
// field, 1280 x 960), into a folder of 10 files and into one of 100,000, side by side in each
// round, so the ratio holds on a busy machine too. Each shot is removed again, untimed, so the
// folders keep their size. The sweep of the large folder, which runs once when the folder is set
// (at start, or when the user picks another), is timed apart.

#include "collimation/screenshot_writer.h"
#include "fixtures/disc_generator.h"
#include "median.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace klarvis;

namespace {

QImage collimationPicture()
{
    test::DiscScene scene;
    scene.size = cv::Size(1280, 960);
    scene.blurSigma = 1.5;
    const cv::Mat rendered = test::renderScene(scene, {{{640, 480}, 300}, {{650, 470}, 120}, {{646, 476}, 40}});
    return test::toQImage(test::cameraFrame(rendered, 3.0, 7)).convertToFormat(QImage::Format_RGB32);
}

// `count` empty files under earlier shots' names (the names need not be the moments they stand for).
bool fillFolder(const QString& folder, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QFile::encodeName(folder + QStringLiteral("/klarvis_20260101_%1_%2.png")
                                                               .arg(i / 1000, 6, 10, QLatin1Char('0'))
                                                               .arg(i % 1000, 3, 10, QLatin1Char('0')));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// One shot into the folder `settings` names: its milliseconds; the file goes again.
double timedShotMs(const ScreenshotWriter& writer, const QImage& picture, benchmark::State& state)
{
    QElapsedTimer clock;
    clock.start();
    const QString path = writer.save(picture);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (path.isEmpty())
        state.SkipWithError("the shot was not saved");
    QFile::remove(path);
    return ms;
}

void BM_ShotIntoAFullFolder(benchmark::State& state)
{
    QTemporaryDir root;
    const QString few = root.filePath(QStringLiteral("wenige"));
    const QString many = root.filePath(QStringLiteral("viele"));
    if (!fillFolder(few, 10) || !fillFolder(many, 100000)) {
        state.SkipWithError("the folders could not be made");
        return;
    }
    const QImage picture = collimationPicture();
    AppSettings fewSettings;
    fewSettings.screenshotPath = few;
    AppSettings manySettings;
    manySettings.screenshotPath = many;
    ScreenshotWriter intoFew(fewSettings);
    ScreenshotWriter intoMany(manySettings);

    std::vector<double> sweeps;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(intoMany.removeLeftovers());
        sweeps.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::vector<double> fewMs;
    std::vector<double> manyMs;
    for (auto _ : state) {
        fewMs.push_back(timedShotMs(intoFew, picture, state));
        manyMs.push_back(timedShotMs(intoMany, picture, state));
        state.SetIterationTime(manyMs.back() / 1e3);
    }
    state.counters["shot_10_files_ms"] = bench::median(fewMs);
    state.counters["shot_100000_files_ms"] = bench::median(manyMs);
    state.counters["ratio"] = bench::median(manyMs) / bench::median(fewMs);
    state.counters["extra_ms"] = bench::median(manyMs) - bench::median(fewMs);
    state.counters["folder_sweep_100000_files_ms"] = bench::median(sweeps);
}

} // namespace

BENCHMARK(BM_ShotIntoAFullFolder)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
