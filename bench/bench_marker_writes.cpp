// Cost of one overlay-marker change (one slider step) with 50 telescope profiles: while a profile
// is open, against the same change without a profile; and what the rewrite of "profiles.json"
// that the open profile gets once the changes pause costs the GUI thread, now that the writer
// thread does it, next to a save that waits for the file (as every save did before).

#include "collimation/collimation_controller.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile_store.h"
#include "settings/app_settings_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace klarvis;

namespace {

struct Rig
{
    Rig()
        : settings(AppSettings())
    {
        CollimationController::setDeviceEnumerator([] { return QList<CameraDeviceInfo>(); });
        for (int i = 0; i < 50; ++i) {
            const QString id = profiles.createProfile(
                {{"name", QStringLiteral("Teleskop %1").arg(i)}, {"notes", QString(400, QLatin1Char('n'))}});
            profiles.setMarkers(id, MarkerSet::freshOverlay());
            if (i == 25)
                openId = id;
        }
        controller = std::make_unique<CollimationController>(&profiles, &settings, &presets, nullptr, nullptr);
    }

    AppSettingsStore settings;
    FocusPresetStore presets;
    TelescopeProfileStore profiles;
    QString openId;
    std::unique_ptr<CollimationController> controller;
};

void BM_MarkerChangeWithProfile(benchmark::State& state)
{
    Rig rig;
    rig.controller->setWorkingProfile(rig.openId);
    double radius = 100.0;
    for (auto _ : state)
        rig.controller->setCircle1Radius(radius += 0.5);
}
BENCHMARK(BM_MarkerChangeWithProfile)->Unit(benchmark::kMicrosecond);

void BM_MarkerChangeWithoutProfile(benchmark::State& state)
{
    Rig rig;
    double radius = 100.0;
    for (auto _ : state)
        rig.controller->setCircle1Radius(radius += 0.5);
}
BENCHMARK(BM_MarkerChangeWithoutProfile)->Unit(benchmark::kMicrosecond);

// GUI-thread cost of the markers' save; rounds are a drag pause apart (untimed), so that every
// save is written rather than merged into the next.
void BM_ProfileMarkersWrite(benchmark::State& state)
{
    Rig rig;
    MarkerSet markers = MarkerSet::freshOverlay();
    for (auto _ : state) {
        markers.circle1.radius += 0.5;
        rig.profiles.setMarkers(rig.openId, markers);
        state.PauseTiming();
        rig.profiles.flushSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProfileMarkersWrite)->Unit(benchmark::kMillisecond);

// A save that waits until the file is on disk, as the profile sheet's own changes do.
void BM_ProfileSaveWaited(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.profiles.save());
}
BENCHMARK(BM_ProfileSaveWaited)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    test::useFoldersBelow(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
    QGuiApplication app(argc, argv);
    test::setApplicationNames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
