// What the log excerpt of a crash report costs the GUI thread when it is sent: the newest 200
// lines of the log files, with a rotated file of the usual size next to one that grew to 200 MB
// (another program writing into it, a home restored from elsewhere). Both read the same newest
// lines, so the ratio says what the grown file adds.

#include "fixtures/test_app.h"
#include "log/log_manager.h"
#include "run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace klarvis;

namespace {

QString logPath(int index)
{
    const QString base =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs/klarvis.log");
    return index < 1 ? base : base + QStringLiteral(".%1").arg(index);
}

// Log lines as the program writes them, up to `bytes`.
void writeLog(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray chunk;
    for (int i = 0; chunk.size() < 1024 * 1024; ++i)
        chunk += "2026-01-01 12:00:00.000 [INF] [Kamera] Bild " + QByteArray::number(i)
            + " verarbeitet, Schaerfe 0.8731, Belichtung 120 (camera_controller.cpp:512)\n";
    for (qint64 written = 0; written < bytes; written += chunk.size())
        file.write(chunk);
}

void prepare(qint64 rotatedBytes)
{
    writeLog(logPath(1), rotatedBytes);
    writeLog(logPath(0), 64 * 1024);
}

void BM_CrashExcerptUsualLog(benchmark::State& state)
{
    prepare(LogManager::kDefaultMaxFileSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogManager::loadFromDisk(200));
}
BENCHMARK(BM_CrashExcerptUsualLog)->Unit(benchmark::kMillisecond);

void BM_CrashExcerptRotatedLogOf200MB(benchmark::State& state)
{
    prepare(200 * 1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogManager::loadFromDisk(200));
    QFile::remove(logPath(1));
}
BENCHMARK(BM_CrashExcerptRotatedLogOf200MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runInOwnDataFolder(argc, argv);
}
