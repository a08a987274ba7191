#pragma once

// Inside the service area only: HttpTransport's own files use it, its callers never do.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>

#include <curl/curl.h>

class QSocketNotifier;
class QTimer;

namespace klarvis {

class TransportReply;

// One libcurl multi handle on the event loop of the transport's thread: libcurl says which
// sockets to watch and when to wake it, socket notifiers and a single-shot timer call it back.
// Signals of the replies are emitted only after libcurl has returned, never from its callbacks,
// so a handler may abort or delete its reply.
class CurlDriver final : public QObject
{
public:
    explicit CurlDriver(QObject* parent);
    ~CurlDriver() override;

    bool add(CURL* easy);

    // Outside libcurl's callbacks only. A transfer removed before its end closes its connection.
    void remove(CURL* easy);

    void markDirty(TransportReply* reply);

    // Lets a transfer that waited for its reader go on, and hands on what that brings.
    void resume(CURL* easy);

    // The PEM of the CA certificates, kept while they stay the same.
    const QByteArray& caBundle(const QList<QSslCertificate>& certificates);

private:
    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int onTimer(CURLM*, long timeoutMs, void* self);
    static void release(QSocketNotifier*& notifier);

    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);

    // Hands what libcurl delivered to the replies, then ends the transfers it finished.
    void settle();

    CURLM* m_multi = nullptr;
    QTimer* m_timer;
    QHash<curl_socket_t, Watch> m_watches;
    QList<QPointer<TransportReply>> m_dirty;
    bool m_settling = false;
    QList<QSslCertificate> m_caSource;
    QByteArray m_caPem;
};

} // namespace klarvis
