#pragma once

#include "core/source_text.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace klarvis {

class HttpTransport;

// One GET of the update download (the package or its signature) under the download policy:
// every redirect is checked against the policy before it is followed, an error page is only
// counted and cut off at its bound, and a transfer that stalls, or crawls below a floor speed
// over a whole window, ends as a failure. GUI thread.
class DownloadTransfer : public QObject
{
    Q_OBJECT

public:
    // An error page is only counted, never kept; past this the transfer is cut off.
    static constexpr qint64 kMaxErrorBodySize = 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    struct Limits
    {
        int stallTimeoutMs = 30000;
        // Fewer bytes than this per second, over a whole window, end the transfer: a server that
        // trickles a byte now and then never lets the stall time-out strike.
        qint64 floorBytesPerSecond = 1024;
        int floorWindowMs = 60000;
        // The whole transfer ends as TooLong past this; 0: no bound. A server that keeps above the
        // floor speed would otherwise hold a transfer of no announced end for days.
        int maxDurationMs = 0;
    };

    enum class Outcome { Done, NetworkError, RedirectRefused, TooSlow, TooLong };
    struct Result
    {
        Outcome outcome = Outcome::Done;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QString errorString;
        int status = 0;
        QUrl refusedUrl;          // RedirectRefused
        SourceText refusalReason; // RedirectRefused
    };

    DownloadTransfer(HttpTransport* network, const QUrl& policyBase, QObject* parent = nullptr);
    ~DownloadTransfer() override;

    void setLimits(const Limits& limits)
    {
        m_limits = limits;
    }
    const Limits& limits() const
    {
        return m_limits;
    }
    bool running() const
    {
        return !m_reply.isNull();
    }

    // Starts a GET of `url`; a transfer still running is ended first without a word.
    void start(const QUrl& url);
    // Ends the transfer at once and closes its connection; `finished` is not emitted.
    void abort();

signals:
    // A piece of the body of an answer below HTTP 400.
    void received(const QByteArray& block);
    // The size the server announced, once it is known: with the head of the answer, before any
    // of its body is handed on.
    void totalKnown(qint64 total);
    // After every piece, whether or not the total is known.
    void progressed();
    // Emitted once per transfer; the transfer is no longer running when it arrives.
    void finished(const klarvis::DownloadTransfer::Result& result);

private:
    void onReadyRead();
    void onHead();
    void onRedirected(const QUrl& url);
    void onFinished();
    void onFloorWindow();
    void endWith(const Result& result);
    void release();

    HttpTransport* m_network;
    QUrl m_base;
    Limits m_limits;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_block; // the piece being handed on, its memory kept for the next
    QTimer m_floorTimer;
    QTimer m_durationTimer;
    qint64 m_windowBytes = 0;
    qint64 m_errorBodyBytes = 0;
};

} // namespace klarvis
