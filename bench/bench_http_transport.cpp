// The service's two large downloads, a 4 MiB legal text and a 100 MB update package, from one
// local server on 127.0.0.1 (Python's http.server in a process of its own, plain HTTP), process
// against process: the application's transport in a small program of its own (http_fetch, which
// keeps the text whole as the support client does and hands the package on piece by piece as the
// downloader does) and the curl program writing to /dev/null, run in turn in every iteration.
//
// Each program's cost is taken above its own start-up, measured in the same iteration: http_fetch
// started as for a download but ending without one, and curl "downloading" file:///dev/null. So
// start-up (libraries, process) counts for neither, and everything a download adds (the first
// use of TLS, the connection, each piece) for both.
//
// Reported per download (medians over the iterations): CPU time (user + system) of each program
// above its start-up, and their ratio; peak resident set of each above its start-up (read when the
// program exits, while its memory still exists), and the transport's above curl's. The text's
// 4 MiB are held whole by the transport only: `kept_KiB` says how much of its peak that is, and
// `fill_kept_cpu_ms` what filling that much fresh memory costs a program that does nothing else
// (measured the same way, in the same iterations): a floor no reader that keeps the text can pass.
#include "fixtures/test_app.h"
#include "median.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

using klarvis::bench::median;

namespace {

constexpr qint64 kLegalTextBytes = 4 * 1024 * 1024;
constexpr qint64 kPackageBytes = 100 * 1000 * 1000;

enum Download { LegalText, Package };

struct Server
{
    QTemporaryDir folder;
    QProcess process;
    QUrl base;
};

Server* server = nullptr;

bool startServer()
{
    server = new Server;
    QFile text(server->folder.filePath(QStringLiteral("legal.json")));
    QFile package(server->folder.filePath(QStringLiteral("package.deb")));
    if (!text.open(QIODevice::WriteOnly) || !package.open(QIODevice::WriteOnly))
        return false;
    const QByteArray paragraph = QByteArray("Ein Absatz der Bedingungen, lang genug zum Umbrechen. ").repeated(40);
    QByteArray body = "{\"kind\":\"eula\",\"contentMarkdown\":\"";
    while (body.size() < kLegalTextBytes - 2)
        body += paragraph.left(kLegalTextBytes - 2 - body.size());
    text.write(body + "\"}");
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(45);
    generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
    for (qint64 written = 0; written < kPackageBytes; written += block.size())
        package.write(block.left(qMin<qint64>(block.size(), kPackageBytes - written)));
    text.close();
    package.close();

    server->process.setWorkingDirectory(server->folder.path());
    server->process.setProcessChannelMode(QProcess::MergedChannels);
    server->process.start(QStringLiteral("python3"),
                          {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                           QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
    QByteArray said;
    while (!said.contains("port ") && server->process.waitForReadyRead(10000))
        said += server->process.readAll();
    const qsizetype at = said.indexOf("port ");
    if (at < 0)
        return false;
    server->base = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(said.mid(at + 5).split(' ').value(0).toInt()));
    return true;
}

QUrl urlOf(Download download)
{
    return server->base.resolved(
        QUrl(download == LegalText ? QStringLiteral("legal.json") : QStringLiteral("package.deb")));
}

qint64 expectedBytes(Download download)
{
    return download == LegalText ? kLegalTextBytes : kPackageBytes;
}

// What one run of a program cost.
struct ChildRun
{
    bool ok = false;
    QByteArray output;
    double cpuMs = 0;
    qint64 peakKiB = 0;
};

qint64 highWaterKiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Runs the program traced, so that it stops once more on its way out: its memory's high-water
// mark is read there, while the memory still exists, and covers only what the program itself used.
ChildRun runMeasured(const QByteArray& program, const QList<QByteArray>& arguments)
{
    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    QList<QByteArray> owned{program};
    owned += arguments;
    std::vector<char*> argv;
    for (QByteArray& each : owned)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return run;
    }
    int status = 0;
    rusage usage{};
    // The first stop is the exec; from there the program runs untouched until it exits.
    if (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
        ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    }
    for (;;) {
        if (wait4(pid, &status, 0, &usage) != pid)
            break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        long signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            run.peakKiB = highWaterKiB(pid);
        else if (WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP)
            signal = WSTOPSIG(status);
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
    }
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, got);
    close(out[0]);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

QByteArray helperProgram()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/http_fetch"));
}

// Each iteration runs both programs with and without the download, in turn.
void BM_ProcessAgainstProcess(benchmark::State& state)
{
    const auto download = static_cast<Download>(state.range(0));
    const QByteArray address = urlOf(download).toEncoded();
    const QByteArray helper = helperProgram();
    const QByteArray kind = download == LegalText ? "text" : "package";
    std::vector<double> transportCpu, curlCpu, transportPeak, curlPeak, fillCpu;
    for (auto _ : state) {
        const ChildRun transportIdle = runMeasured(helper, {"start"});
        const ChildRun curlIdle = runMeasured("curl", {"-sS", "-o", "/dev/null", "file:///dev/null"});
        const ChildRun transportRun = runMeasured(helper, {kind, address});
        const ChildRun curlRun = runMeasured("curl", {"-sS", "-o", "/dev/null", "-w", "%{size_download}", address});
        if (!transportIdle.ok || !curlIdle.ok || transportIdle.peakKiB == 0 || curlIdle.peakKiB == 0) {
            state.SkipWithError("start-up run failed");
            break;
        }
        if (!transportRun.ok || transportRun.output.trimmed().toLongLong() != expectedBytes(download)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("http_fetch failed: %1").arg(QString::fromLatin1(transportRun.output))));
            break;
        }
        if (!curlRun.ok || curlRun.output.toLongLong() != expectedBytes(download)) {
            state.SkipWithError("curl failed");
            break;
        }
        if (download == LegalText) {
            const ChildRun fill = runMeasured(helper, {"fill", QByteArray::number(kLegalTextBytes)});
            if (!fill.ok) {
                state.SkipWithError("fill run failed");
                break;
            }
            fillCpu.push_back(fill.cpuMs - transportIdle.cpuMs);
        }
        transportCpu.push_back(transportRun.cpuMs - transportIdle.cpuMs);
        curlCpu.push_back(curlRun.cpuMs - curlIdle.cpuMs);
        transportPeak.push_back(double(transportRun.peakKiB - transportIdle.peakKiB));
        curlPeak.push_back(double(curlRun.peakKiB - curlIdle.peakKiB));
    }
    const double transportMs = median(transportCpu);
    const double curlMs = median(curlCpu);
    state.counters["transport_cpu_ms"] = transportMs;
    state.counters["curl_cpu_ms"] = curlMs;
    state.counters["cpu_ratio"] = curlMs > 0 ? transportMs / curlMs : 0;
    state.counters["transport_peak_KiB"] = median(transportPeak);
    state.counters["curl_peak_KiB"] = median(curlPeak);
    state.counters["peak_over_curl_KiB"] = median(transportPeak) - median(curlPeak);
    state.counters["kept_KiB"] = download == LegalText ? double(kLegalTextBytes) / 1024 : 0;
    state.counters["fill_kept_cpu_ms"] = median(fillCpu);
}

BENCHMARK(BM_ProcessAgainstProcess)
    ->Arg(LegalText)
    ->Arg(Package)
    ->ArgName("package")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    klarvis::test::setApplicationNames();
    if (!startServer())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server->process.kill();
    server->process.waitForFinished();
    delete server;
    return 0;
}
