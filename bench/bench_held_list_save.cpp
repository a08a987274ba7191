// What the record of the program's own versions costs a save of a list: the real save of a held
// list (writeBytes: the record written, the new version named and exchanged, the record removed)
// beside the record's own write and removal, and beside a save of a list the program holds no
// version of (a plain rename), timed side by side in each round, so the shares hold on a busy
// machine too.

#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "fixtures/test_app.h"
#include "run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace klarvis;

namespace {

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A list of about the size of a telescope list of a dozen entries.
QByteArray listOf(int round)
{
    QByteArray bytes = "{\"formatVersion\": 1, \"profiles\": [";
    for (int i = 0; i < 12; ++i)
        bytes += "{\"name\": \"Teleskop " + QByteArray::number(i) + "\", \"notes\": \"" + QByteArray(300, 'x') + "\"},";
    return bytes + "{\"round\": " + QByteArray::number(round) + "}]}";
}

void BM_HeldListSave(benchmark::State& state)
{
    auto& versions = datafile::HeldVersions::instance();
    const QString held = test::dataFolder() + QStringLiteral("/profiles.json");
    const QString plain = test::dataFolder() + QStringLiteral("/plain.json");
    datafile::writeBytes(held, listOf(0));
    versions.holdRead(held, datafile::readObject(held, datafile::kMaxProfilesFileBytes), true);
    const QString born = QStringLiteral("1797532520.049274092");
    const QStringList kept{QStringLiteral("profiles.json.fremd")};
    const QStringList temporary{QStringLiteral("profiles.json.klarvis-temp-Ab3xYz"), kept.first()};
    const QList<datafile::OwnVersion> record{{QByteArray(32, 'a'), 4000, 1, 2, true, born, kept},
                                             {QByteArray(32, 'b'), 4100, 1, 3, false, born, temporary}};
    std::vector<double> heldUs;
    std::vector<double> recordUs;
    std::vector<double> plainUs;
    int round = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        ++round;
        clock.start();
        const bool saved = datafile::writeBytes(held, listOf(round)).ok();
        heldUs.push_back(clock.nsecsElapsed() / 1e3);
        clock.start();
        const bool recorded = datafile::recordOwnVersions(held + QStringLiteral(".bench"), record).ok();
        datafile::dropOwnVersions(held + QStringLiteral(".bench"));
        recordUs.push_back(clock.nsecsElapsed() / 1e3);
        clock.start();
        const bool plainSaved = datafile::writeBytes(plain, listOf(round)).ok();
        plainUs.push_back(clock.nsecsElapsed() / 1e3);
        if (!saved || !recorded || !plainSaved) {
            state.SkipWithError("a save failed");
            return;
        }
        state.SetIterationTime(heldUs.back() / 1e6);
    }
    state.counters["held_save_us"] = median(heldUs);
    state.counters["record_us"] = median(recordUs);
    state.counters["plain_save_us"] = median(plainUs);
    state.counters["record_of_held_save"] = median(recordUs) / median(heldUs);
    state.counters["held_vs_plain"] = median(heldUs) / median(plainUs);
}

} // namespace

BENCHMARK(BM_HeldListSave)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runInOwnDataFolder(argc, argv);
}
