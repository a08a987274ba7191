// What a save that keeps another program's version costs when many kept names are taken: the real
// save (writeBytes of a held list, another version renamed into its place before each) in a folder
// where the stray highest name is taken and, beside it, in one where also every name below the
// given count is taken, timed side by side in each round, so the ratio holds on a busy machine too.

#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "fixtures/test_app.h"
#include "run.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace klarvis;

namespace {

void touch(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

QString makeFolder(const QString& name, int taken)
{
    const QString folder = test::dataFolder() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString list = folder + QStringLiteral("/correctors.json");
    touch(list + QStringLiteral(".fremd.1000000"));
    for (int number = 0; number < taken; ++number)
        touch(number == 0 ? list + QStringLiteral(".fremd") : list + QStringLiteral(".fremd.%1").arg(number));
    return list;
}

// One save of `list` after another program renamed its version in; microseconds, or -1 when the
// version was not kept.
double timedSave(const QString& list, int round)
{
    auto& versions = datafile::HeldVersions::instance();
    datafile::writeBytes(list, "{\"entries\": []}");
    versions.holdRead(list, datafile::readObject(list), true);
    const QString other = list + QStringLiteral(".neu");
    test::writeFile(other, "{\"anderes\": " + QByteArray::number(round) + "}");
    ::rename(QFile::encodeName(other).constData(), QFile::encodeName(list).constData());
    int kept = 0;
    const auto connection =
        QObject::connect(&versions, &datafile::HeldVersions::otherVersionKept, [&kept] { ++kept; });
    QElapsedTimer clock;
    clock.start();
    const bool saved = datafile::writeBytes(list, "{\"entries\": [1]}").ok();
    const double us = clock.nsecsElapsed() / 1e3;
    QObject::disconnect(connection);
    return saved && kept == 1 ? us : -1;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_SaveKeepingAVersion(benchmark::State& state)
{
    const QString few = makeFolder(QStringLiteral("few"), 0);
    const QString many = makeFolder(QStringLiteral("many"), int(state.range(0)));
    std::vector<double> fewUs;
    std::vector<double> manyUs;
    int round = 0;
    for (auto _ : state) {
        fewUs.push_back(timedSave(few, round));
        manyUs.push_back(timedSave(many, round));
        ++round;
        if (fewUs.back() < 0 || manyUs.back() < 0) {
            state.SkipWithError("the other version was not kept");
            return;
        }
        state.SetIterationTime(manyUs.back() / 1e6);
    }
    state.counters["highest_taken_us"] = median(fewUs);
    state.counters["all_below_taken_us"] = median(manyUs);
    state.counters["many_vs_few"] = median(manyUs) / median(fewUs);
}

} // namespace

BENCHMARK(BM_SaveKeepingAVersion)
    ->ArgName("taken")
    ->Arg(100)
    ->Arg(65000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runInOwnDataFolder(argc, argv);
}
