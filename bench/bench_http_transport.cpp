// The service's two large downloads, a 4 MiB legal text and a 100 MB update package, from one
// local server on 127.0.0.1 (Python's http.server in a process of its own, plain HTTP), side by
// side: through the application's transport on this thread's event loop, as the support client
// (the text kept in memory) and the downloader (the package read as it comes and dropped) take
// them, and through the curl program writing to /dev/null.
//
// Reported per download: wall time (the benchmark's time), the client's CPU time (this process's
// for the transport, the child's for curl: the server's is in neither), and peak memory: for the
// transport the resident set's growth above its idle size before the request, sampled every
// MiB; for curl the program's own peak resident set, read when it exits (its rusage would not
// do: a forked child carries the bench's resident set into its maximum across the exec).
#include "fixtures/test_app.h"
#include "service/http_transport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <memory>
#include <vector>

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
    server->process.start(QStringLiteral("python3"), {QStringLiteral("-u"), QStringLiteral("-m"),
                                                      QStringLiteral("http.server"), QStringLiteral("0"),
                                                      QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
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
    return server->base.resolved(QUrl(download == LegalText ? QStringLiteral("legal.json")
                                                            : QStringLiteral("package.deb")));
}

qint64 expectedBytes(Download download)
{
    return download == LegalText ? kLegalTextBytes : kPackageBytes;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_Transport(benchmark::State& state)
{
    const auto download = static_cast<Download>(state.range(0));
    klarvis::HttpTransport transport;
    double cpuMs = 0;
    qint64 peakAboveIdle = 0;
    for (auto _ : state) {
        const qint64 idle = residentKiB();
        const double cpuBefore = threadCpuMs();
        QNetworkRequest request(urlOf(download));
        request.setTransferTimeout(30000);
        QNetworkReply* reply = transport.get(request);
        QByteArray kept;
        qint64 received = 0;
        qint64 nextSample = 0;
        QByteArray dropped(256 * 1024, Qt::Uninitialized);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            if (download == LegalText) {
                kept += reply->readAll();
                received = kept.size();
            } else {
                while (reply->bytesAvailable() > 0)
                    received += reply->read(dropped.data(), dropped.size());
            }
            if (received >= nextSample) {
                nextSample = received + 1024 * 1024;
                peakAboveIdle = qMax(peakAboveIdle, residentKiB() - idle);
            }
        });
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        peakAboveIdle = qMax(peakAboveIdle, residentKiB() - idle);
        cpuMs += threadCpuMs() - cpuBefore;
        if (reply->error() != QNetworkReply::NoError || received != expectedBytes(download))
            state.SkipWithError(qPrintable(QStringLiteral("%1 bytes, %2").arg(received).arg(reply->errorString())));
        delete reply;
        kept = {};
    }
    state.counters["client_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kib"] = static_cast<double>(peakAboveIdle);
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

void BM_CurlProgram(benchmark::State& state)
{
    const auto download = static_cast<Download>(state.range(0));
    double cpuMs = 0;
    qint64 peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = runMeasured("curl", {"-sS", "-o", "/dev/null", "-w", "%{size_download}",
                                                  urlOf(download).toEncoded()});
        if (!run.ok || run.output.toLongLong() != expectedBytes(download) || run.peakKiB == 0)
            state.SkipWithError("curl failed");
        cpuMs += run.cpuMs;
        peakKiB = qMax(peakKiB, run.peakKiB);
    }
    state.counters["client_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kib"] = static_cast<double>(peakKiB);
}

BENCHMARK(BM_Transport)->Arg(LegalText)->Arg(Package)->ArgName("package")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CurlProgram)->Arg(LegalText)->Arg(Package)->ArgName("package")->Unit(benchmark::kMillisecond)->Iterations(5);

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
