// What the start's clean-up of interrupted saves costs when the user keeps copies of the data
// files beside them: the real step of the start (recoverAtStart) on a data folder with the
// program's files and five telescopes, without and with 20 user copies, timed side by side in
// each round, so the ratio holds on a busy machine too. A third time is that of a folder that also
// holds 20 leftovers of the program's own saves, which the step removes (made anew and made old,
// untimed, before each round).

#include "app/data_folder_places.h"
#include "core/json_data_file.h"
#include "fixtures/test_app.h"
#include "run.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace klarvis;

namespace {

const QStringList kScopes = {QStringLiteral("0b6f3c1e-1a2b-4c3d-8e4f-5a6b7c8d9e01"),
                             QStringLiteral("0b6f3c1e-1a2b-4c3d-8e4f-5a6b7c8d9e02"),
                             QStringLiteral("0b6f3c1e-1a2b-4c3d-8e4f-5a6b7c8d9e03"),
                             QStringLiteral("0b6f3c1e-1a2b-4c3d-8e4f-5a6b7c8d9e04"),
                             QStringLiteral("0b6f3c1e-1a2b-4c3d-8e4f-5a6b7c8d9e05")};

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString data()
{
    return test::dataFolder();
}

// The files a user with five telescopes has.
void makeDataFiles()
{
    const QByteArray json = "{\"formatVersion\": 1}\n";
    for (const char* name : {"appsettings.json", "appsettings.json.bak", "focus_presets.json", "telescope_types.json",
                             "correctors.json", "klarvis.instance", "profiles/profiles.json"})
        write(data() + QLatin1Char('/') + QLatin1String(name), json);
    for (const QString& scope : kScopes)
        write(data() + QStringLiteral("/profiles/") + scope + QStringLiteral("/presets.json"), json);
}

// Copies a careful user made beside the files before trying something.
QStringList userCopies()
{
    QStringList copies;
    for (const char* suffix : {".backup", ".Sicher", ".orig", ".alt"}) {
        for (const char* name :
             {"appsettings.json", "appsettings.json.bak", "telescope_types.json", "profiles/profiles.json"})
            copies << data() + QLatin1Char('/') + QLatin1String(name) + QLatin1String(suffix);
    }
    for (const QString& scope : kScopes)
        copies << data() + QStringLiteral("/profiles/") + scope + QStringLiteral("/presets.json.backup");
    copies << data() + QStringLiteral("/focus_presets.json.backup");
    copies << data() + QStringLiteral("/correctors.json.backup");
    copies << data() + QStringLiteral("/klarvis.instance.Ab3xYz");
    return copies.mid(0, 20);
}

QStringList ownLeftovers()
{
    QStringList leftovers;
    for (int i = 0; i < 20; ++i) {
        const QString file = i < 5 ? QStringLiteral("appsettings.json")
            : i < 10               ? QStringLiteral("profiles/profiles.json")
                                   : QStringLiteral("profiles/") + kScopes.at(i % 5) + QStringLiteral("/presets.json");
        leftovers << data() + QLatin1Char('/') + file + datafile::kTemporaryMark
                + QStringLiteral("Ab3x%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return leftovers;
}

double timedCleanUpUs()
{
    QElapsedTimer clock;
    clock.start();
    const QStringList removed = datafile::recoverAtStart(AppDataFolderPlaces()).removed;
    benchmark::DoNotOptimize(removed);
    return clock.nsecsElapsed() / 1e3;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_StartCleanUp(benchmark::State& state)
{
    makeDataFiles();
    const QStringList copies = userCopies();
    const QStringList leftovers = ownLeftovers();
    std::vector<double> clean;
    std::vector<double> withCopies;
    std::vector<double> withLeftovers;
    for (auto _ : state) {
        clean.push_back(timedCleanUpUs());
        for (const QString& path : copies)
            write(path, "{\"formatVersion\": 1}\n");
        withCopies.push_back(timedCleanUpUs());
        if (!std::all_of(copies.cbegin(), copies.cend(), [](const QString& path) { return QFile::exists(path); })) {
            state.SkipWithError("the start removed a copy of the user's");
            return;
        }
        for (const QString& path : leftovers) {
            write(path, "{\"halb\": ");
            // Left by a start long ago: quiet files are what the step removes.
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        withLeftovers.push_back(timedCleanUpUs());
        for (const QString& path : copies)
            QFile::remove(path);
        state.SetIterationTime(withCopies.back() / 1e6);
    }
    state.counters["clean_us"] = median(clean);
    state.counters["user_copies_us"] = median(withCopies);
    state.counters["copies_and_leftovers_us"] = median(withLeftovers);
    state.counters["copies_vs_clean"] = median(withCopies) / median(clean);
}

} // namespace

BENCHMARK(BM_StartCleanUp)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::runInOwnDataFolder(argc, argv);
}
