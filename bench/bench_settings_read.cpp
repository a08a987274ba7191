// What reading the settings costs the start when their list of read notices is long: the real
// read of the start (AppSettings::loadWithResult: the file read, parsed, taken into the record,
// the backup written) of a settings file whose "acknowledgedNotices" holds 10,000 and 62,000 keys
// of the program's form (the latter about 4 MB, within the file bound), beside a plain parse of the
// same file (datafile::readObject), side by side in each round. The start keeps 32 of them; the
// read should grow with the file, as the parse does. A file of 32 keys gives what the read costs
// whatever the list (the backup written and flushed to disk).

#include "core/json_data_file.h"
#include "fixtures/test_app.h"
#include "median.h"
#include "run.h"
#include "settings/appsettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace klarvis;

namespace {

// A settings file as the program writes it, but with `count` read-notice keys, written compactly.
QByteArray settingsWithKeys(int count)
{
    QByteArray keys;
    keys.reserve(qsizetype(count) * 67);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            keys += ',';
        keys += '"' + QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha256).toHex() + '"';
    }
    return R"({"settingsVersion":1,"language":"de","darkMode":true,"acknowledgedNotices":[)" + keys + "]}";
}

void BM_SettingsWithReadNotices(benchmark::State& state)
{
    const QString path = AppSettings::storagePath();
    const QByteArray bytes = settingsWithKeys(int(state.range(0)));
    if (bytes.size() > datafile::kMaxDataFileBytes) {
        state.SkipWithError("the file lies beyond the bound");
        return;
    }
    test::writeFile(path, bytes);
    std::vector<double> readMs;
    std::vector<double> parseMs;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const datafile::ReadResult parsed = datafile::readObject(path);
        parseMs.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        const AppSettingsLoadResult read = AppSettings::loadWithResult();
        readMs.push_back(clock.nsecsElapsed() / 1e6);
        if (parsed.status != datafile::ReadStatus::Ok || read.restoredFromBackup
            || read.settings.acknowledgedNotices.size() != std::min<qsizetype>(state.range(0), AppSettings::kMaxAcknowledgedNotices)) {
            state.SkipWithError("the settings were not read whole");
            return;
        }
        state.SetIterationTime(readMs.back() / 1e3);
    }
    state.counters["file_MB"] = bytes.size() / 1e6;
    state.counters["start_read_ms"] = bench::median(readMs);
    state.counters["plain_parse_ms"] = bench::median(parseMs);
    state.counters["read_vs_parse"] = bench::median(readMs) / bench::median(parseMs);
}

} // namespace

BENCHMARK(BM_SettingsWithReadNotices)
    ->ArgName("keys")
    ->Arg(32)
    ->Arg(10000)
    ->Arg(62000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runInOwnDataFolder(argc, argv);
}
