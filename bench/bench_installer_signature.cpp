// How long the GUI thread is blocked while a downloaded package of 100 MiB and 500 MiB is checked
// (signature re-check of installAndQuit, and the adoption of a package from an earlier run, which
// also hashes it), against one read of the same file as `cat > /dev/null` does it. The check itself
// (verifyInstallerSignature) is measured too: that is what a worker thread spends. The packages are
// real Debian packages, since the check also reads what a package says it is.
#include "fixtures/test_code_signing.h"
#include "service/download_policy.h"
#include "service/installer_signature.h"
#include "service/update_downloader.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <random>

using klarvis::UpdateDownloader;
using klarvis::test::TestSigningAuthority;

namespace {

const QString kSigner = QStringLiteral("Orvantis Code Signing");

struct Package
{
    QString path;
    QString digest;
    qint64 size = 0;
};

TestSigningAuthority& authority()
{
    static TestSigningAuthority ca;
    return ca;
}

// A signed Debian package of this application of about `mebibytes` MiB with random
// (incompressible) content in the updates folder, built uncompressed by dpkg-deb.
const Package& package(int mebibytes)
{
    static std::map<int, Package> made;
    // Preparing one version removes the packages of the others, so a missing one is made again.
    auto found = made.find(mebibytes);
    if (found != made.end() && QFile::exists(found->second.path) && QFile::exists(found->second.path + ".p7s"))
        return found->second;
    made.erase(mebibytes);
    static const TestSigningAuthority::Signer signer = authority().issue(kSigner);
    QDir().mkpath(UpdateDownloader::updatesDirPath());
    Package result;
    const QString version = QStringLiteral("9.%1").arg(mebibytes);
    result.path = QDir(UpdateDownloader::updatesDirPath()).filePath(klarvis::setupFileNameFor(version));

    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("root"));
    QDir().mkpath(root + QStringLiteral("/DEBIAN"));
    QDir().mkpath(root + QStringLiteral("/usr/share/klarvis"));
    QFile control(root + QStringLiteral("/DEBIAN/control"));
    control.open(QIODevice::WriteOnly);
    control.write(QStringLiteral("Package: %1\nVersion: %2\nArchitecture: amd64\nMaintainer: Orvantis\n"
                                 "Description: Messpaket\n")
                      .arg(UpdateDownloader::kPackageName, version)
                      .toUtf8());
    control.close();
    QFile payload(root + QStringLiteral("/usr/share/klarvis/payload"));
    payload.open(QIODevice::WriteOnly);
    std::mt19937_64 random(mebibytes);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < mebibytes; ++i) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (int w = 0; w < block.size() / 8; ++w)
            words[w] = random();
        payload.write(block);
    }
    payload.close();
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("dpkg-deb"),
                  {QStringLiteral("--root-owner-group"), QStringLiteral("-Znone"), QStringLiteral("--build"), root,
                   result.path});
    dpkgDeb.waitForFinished(-1);

    QFile file(result.path);
    file.open(QIODevice::ReadOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    result.size = file.size();
    result.digest = QString::fromLatin1(hash.result().toHex());
    authority().sign(result.path, signer);
    return made.emplace(mebibytes, result).first->second;
}

// One read of the whole file in 128 KiB pieces, as `cat` does it.
double readOnceMs(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    static char buffer[128 * 1024];
    while (::read(fd, buffer, sizeof buffer) > 0) { }
    ::close(fd);
    return timer.nsecsElapsed() / 1e6;
}

class Recorder : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&)
    {
        ++opened;
    }
};

// Runs the event loop until `done`; the longest single stretch the GUI thread spent away from it.
template <typename Done>
double longestStallMs(Done done)
{
    double longest = 0;
    QElapsedTimer timer;
    while (!done()) {
        timer.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
    }
    return longest;
}

void BM_VerifySignatureOnWorker(benchmark::State& state)
{
    const Package& p = package(static_cast<int>(state.range(0)));
    const QByteArray trusted = authority().certificatePem();
    double readMs = 0;
    for (auto _ : state) {
        QString error;
        if (!klarvis::verifyInstallerSignature(p.path, kSigner, &error, nullptr, trusted))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        readMs += readOnceMs(p.path);
        state.ResumeTiming();
    }
    state.counters["read_once_ms"] = readMs / state.iterations();
}
BENCHMARK(BM_VerifySignatureOnWorker)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadOnce(benchmark::State& state)
{
    const Package& p = package(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readOnceMs(p.path));
}
BENCHMARK(BM_ReadOnce)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// installAndQuit in Ready: the GUI thread's longest stall until the package is handed over.
void BM_InstallAndQuitGuiBlocked(benchmark::State& state)
{
    const Package& p = package(static_cast<int>(state.range(0)));
    const QString version = QStringLiteral("9.%1").arg(state.range(0));
    Recorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    double stallMs = 0;
    double readMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UpdateDownloader downloader(klarvis::ServerConfigData{});
        downloader.setSignatureTrust(kSigner, authority().certificatePem());
        downloader.prepareFor(version, p.digest, p.size);
        longestStallMs([&] { return !downloader.active(); });
        const int before = recorder.opened;
        readMs += readOnceMs(p.path);
        state.ResumeTiming();
        if (!downloader.ready()) {
            state.SkipWithError("package not adopted");
            break;
        }

        QElapsedTimer call;
        call.start();
        downloader.installAndQuit();
        double longest = call.nsecsElapsed() / 1e6;
        longest = std::max(longest, longestStallMs([&] { return recorder.opened > before || downloader.failed(); }));
        stallMs += longest;
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    state.counters["gui_blocked_ms"] = stallMs / state.iterations();
    state.counters["read_once_ms"] = readMs / state.iterations();
    state.counters["blocked_per_read"] = stallMs / readMs;
}
BENCHMARK(BM_InstallAndQuitGuiBlocked)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// prepareFor with this version's package present: digest and signature of the whole file.
void BM_AdoptionGuiBlocked(benchmark::State& state)
{
    const Package& p = package(static_cast<int>(state.range(0)));
    const QString version = QStringLiteral("9.%1").arg(state.range(0));
    double stallMs = 0;
    double readMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UpdateDownloader downloader(klarvis::ServerConfigData{});
        downloader.setSignatureTrust(kSigner, authority().certificatePem());
        readMs += readOnceMs(p.path);
        state.ResumeTiming();

        QElapsedTimer call;
        call.start();
        downloader.prepareFor(version, p.digest, p.size);
        double longest = call.nsecsElapsed() / 1e6;
        longest = std::max(longest, longestStallMs([&] { return !downloader.active(); }));
        stallMs += longest;
        if (!downloader.ready()) {
            state.SkipWithError("package not adopted");
            break;
        }
    }
    state.counters["gui_blocked_ms"] = stallMs / state.iterations();
    state.counters["read_once_ms"] = readMs / state.iterations();
    state.counters["blocked_per_read"] = stallMs / readMs;
}
BENCHMARK(BM_AdoptionGuiBlocked)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QCoreApplication::setApplicationName(QStringLiteral("KlarVis"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_installer_signature.moc"
