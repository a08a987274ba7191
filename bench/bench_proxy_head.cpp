// A proxy that answers CONNECT with a hostile head, met by the application's transport on the GUI
// thread, as the update check, the legal texts, the bug report and the download meet it. Measured:
// the longest time the GUI thread spends on one event while a request meets the proxy (while it
// does, the window neither draws nor answers), and the time until the request has ended.
//
// Shapes (the test proxy's): a 407 followed by endless 1000-byte header fields, by one header field
// that never ends, by header fields one byte a second (the whole answer trickled), and a plain 407
// as the baseline; and a "200 Connection established" followed by endless header fields or by one
// that never ends. Each runs on an idle machine and beside `load` busy threads that compete with
// the GUI thread for the processors, as other programs do.
#include "event_clock.h"
#include "fixtures/test_app.h"
#include "fixtures/test_http_proxy.h"
#include "median.h"
#include "service/http_transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

using klarvis::HttpTransport;
using klarvis::bench::EventClockApplication;
using klarvis::bench::HoldClock;
using klarvis::bench::median;
using klarvis::test::TestHttpProxy;

namespace {

HoldClock holdClock;

using Shape = TestHttpProxy::EndlessRefusal;

// Threads that keep every processor busy while they run.
class BusyThreads
{
public:
    explicit BusyThreads(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) { }
            });
        }
    }
    ~BusyThreads()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

struct Run
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString text;
    qint64 longestNs = 0;
    qint64 endedNs = 0;
};

// One request through the proxy, to a server it never reaches.
Run meetProxy(HttpTransport& transport, int timeoutMs)
{
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:9/p")));
    request.setTransferTimeout(timeoutMs);
    QEventLoop loop;
    QElapsedTimer ended;
    holdClock.start();
    ended.start();
    QNetworkReply* reply = transport.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs + 20000, &loop, &QEventLoop::quit);
    loop.exec();
    holdClock.stop();
    Run run;
    run.endedNs = ended.nsecsElapsed();
    run.longestNs = holdClock.longestNs;
    run.error = reply->isFinished() ? reply->error() : QNetworkReply::NoError;
    run.text = reply->errorString();
    delete reply;
    return run;
}

void BM_ProxyHead(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    const bool established = state.range(1) == 200;
    const int load = static_cast<int>(state.range(2));
    TestHttpProxy proxy;
    if (!proxy.start()) {
        state.SkipWithError("proxy did not start");
        return;
    }
    proxy.setEndlessRefusal(shape);
    if (established)
        proxy.setEndlessStatusLine("HTTP/1.1 200 Connection established");
    const std::string status = established ? "200" : "407";
    switch (shape) {
    case Shape::HeaderLines: state.SetLabel(status + " and endless 1000-byte header fields"); break;
    case Shape::OneHeaderLine: state.SetLabel(status + " and one endless header field"); break;
    case Shape::Trickled: state.SetLabel(status + " and header fields, one byte a second"); break;
    default: state.SetLabel("plain " + status);
    }
    qputenv("https_proxy", proxy.address());
    HttpTransport transport;
    // The first request reads the system's CA certificates: not what is measured here.
    meetProxy(transport, 2000);
    const int timeoutMs = shape == Shape::Trickled ? 2000 : 30000;
    std::vector<double> longest, ended;
    double worst = 0;
    {
        const BusyThreads busy(load);
        for (auto _ : state) {
            const Run run = meetProxy(transport, timeoutMs);
            const bool expected = shape == Shape::Trickled
                ? run.error == QNetworkReply::OperationCanceledError
                : run.error == QNetworkReply::ProxyAuthenticationRequiredError
                    || run.error == QNetworkReply::UnknownProxyError;
            if (!expected) {
                state.SkipWithError(qPrintable(QStringLiteral("unexpected end: %1").arg(run.text)));
                break;
            }
            longest.push_back(double(run.longestNs) / 1e6);
            ended.push_back(double(run.endedNs) / 1e6);
            worst = std::max(worst, double(run.longestNs) / 1e6);
        }
    }
    qunsetenv("https_proxy");
    state.counters["longest_event_ms"] = worst;
    state.counters["median_longest_event_ms"] = median(longest);
    state.counters["ended_ms"] = median(ended);
}

void shapes(benchmark::internal::Benchmark* bench)
{
    for (const long load : {0, 16}) {
        for (const Shape shape : {Shape::HeaderLines, Shape::OneHeaderLine, Shape::Trickled, Shape::Plain})
            bench->Args({static_cast<long>(shape), 407, load});
        for (const Shape shape : {Shape::HeaderLines, Shape::OneHeaderLine})
            bench->Args({static_cast<long>(shape), 200, load});
    }
}

BENCHMARK(BM_ProxyHead)
    ->Apply(shapes)
    ->ArgNames({"shape", "status", "load"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    EventClockApplication<QCoreApplication> app(argc, argv);
    app.setClock(&holdClock);
    klarvis::test::setApplicationNames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
