#pragma once

// Inside the service area only: HttpTransport's own files use it, its callers never do.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

class QTimer;

namespace klarvis {

class CurlDriver;

// One request and its answer on a connection of its own. Lives on the transport's thread.
class TransportReply final : public QNetworkReply
{
public:
    TransportReply(CurlDriver* driver, QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                   const QByteArray& body, QObject* parent);
    ~TransportReply() override;

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;

    // Called by the driver after libcurl has returned.
    void dispatch();
    void transferDone(CURLcode code);
    // Once the reader has taken enough: the transfer goes on.
    void resumeIfDrained();

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

    void start();
    size_t takeHeaderLine(const char* data, size_t size);
    // The status of the proxy's answer to CONNECT, 0 while none came.
    long tunnelStatus() const;
    // The head being read is the proxy's answer to CONNECT.
    bool inTunnelHead() const;
    // The connection is still being set up: an answer read now can only be a proxy's to CONNECT.
    bool settingUp() const;
    // In a callback: ends the transfer for a head past its bounds or malformed, named as the
    // proxy's or the server's.
    size_t refuseHead(bool tooLarge);
    size_t headComplete(size_t size);
    // In a callback: ends the transfer with a failure of this transport's own.
    size_t refuse(NetworkError error, const QString& text);
    void handleRedirect();
    void followRedirect();
    void complete();
    void fail(NetworkError error, const QString& text);
    void stopNetwork();
    void restartStall();
    QString stallText() const;
    // Keeps a piece of the body for the reader.
    void storeContent(const char* data, qsizetype size);
    qsizetype unreadBytes() const
    {
        return m_contentEnd - m_contentPos;
    }
    QNetworkRequest::RedirectPolicy redirectPolicy() const;
    // The failure libcurl reports, named as the transport's own.
    void failWith(CURLcode code, long proxyStatus, const QString& detail);

    QPointer<CurlDriver> m_driver;
    QByteArray m_method;
    QByteArray m_payload;
    CURL* m_easy = nullptr;
    curl_slist* m_headerList = nullptr;
    char m_errorText[CURL_ERROR_SIZE] = {};
    QTimer* m_stall = nullptr;
    // The stall bound's end, moved by each piece and read in callbacks; the timer only checks it.
    QDeadlineTimer m_stallDeadline{QDeadlineTimer::Forever};

    // The head of the current answer, as it comes.
    qsizetype m_headBytes = 0;
    int m_headFields = 0;
    bool m_haveStatusLine = false;
    bool m_headDone = false;
    bool m_tunnelHead = false; // the head may be the proxy's: no tunnel stood at its status line
    // Progress calls while the connection is set up, since the last header line.
    qsizetype m_setUpReads = 0;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_fields;

    // What waits to be signalled by dispatch().
    bool m_metaPending = false;
    bool m_bodyPending = false;
    bool m_paused = false;
    bool m_resumeQueued = false;
    qint64 m_uploaded = 0;
    qint64 m_uploadSignalled = 0;

    QByteArray m_content;       // its size is its capacity; body bytes for the reader lie from m_contentPos
    qsizetype m_contentPos = 0; // to m_contentEnd
    qsizetype m_contentEnd = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;

    NetworkError m_ownError = NoError; // set by a callback that stopped the transfer
    QString m_ownText;
    int m_redirects = 0;
    int m_bodyRepeats = 0;
    bool m_redirectPending = false;
    QUrl m_redirectTarget;
    bool m_awaitingApproval = false;
    bool m_done = false;
};

} // namespace klarvis
