#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>

class QNetworkRequest;

namespace klarvis {

class CurlDriver;

// HTTP/1.1 through libcurl, for the service and the installer download: the reply is a
// QNetworkReply, so callers read it as they would one of Qt's. The transfers run on libcurl's
// multi interface, driven by this thread's event loop (socket notifiers and one timer): no thread
// of its own and no blocking call. It bounds the reply's header section (and a proxy's answer to
// CONNECT, far tighter; a proxy's refusal ends with its status line, the rest unread, and so does
// a refusal of the sign-in (407) that stands in the server's place), and the time without data even
// while libcurl keeps the thread, takes chunks as the only transfer coding, closes the connection
// the moment a reply is aborted, closed or deleted, keeps no cookies, speaks only http and https
// (TLS 1.2 or newer, peer and name verified against the CA certificates of the request's TLS
// configuration and the system's), follows redirects itself by the request's policy and never
// sends a request body more than twice. The environment's proxy settings apply as in any libcurl
// program (https_proxy, http_proxy, no_proxy). No cache, no compression: identity bodies only.
// No text of a reply carries the user information of an address, nor the user and password parts
// of the proxy variables, whatever form they have.
//
// The transport and its replies live on the thread that created the transport (or that it was
// moved to before its first request); each reply is a child of the transport, so deleting the
// transport ends every request it still carries.
class HttpTransport : public QObject
{
    Q_OBJECT

public:
    // A reply whose status line and header fields pass these is cut off as a protocol failure.
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr int kMaxHeaderFields = 100;
    // libcurl reads a proxy's answer to CONNECT a byte at a time, on this thread and without a
    // break while bytes keep coming: its bound is what such an answer may hold the thread. A
    // "200 Connection established" takes a few dozen bytes.
    static constexpr qsizetype kMaxProxyHeaderBytes = 2 * 1024;

    explicit HttpTransport(QObject* parent = nullptr);
    ~HttpTransport() override;

    // The request's transfer time-out, redirect policy and maximum of redirects apply as in
    // QNetworkAccessManager; its raw headers are sent as they are.
    QNetworkReply* get(const QNetworkRequest& request);
    QNetworkReply* post(const QNetworkRequest& request, const QByteArray& body);

    // The error a finished reply carries for an answer's HTTP error status.
    static QNetworkReply::NetworkError errorForStatus(int status);
    // True when a finished reply ended by a failure of the connection or of the transport's rules
    // (cut off, malformed, refused redirect, TLS, proxy) rather than with its answer's own status:
    // whatever body came is then not the whole answer.
    static bool failedInTransport(const QNetworkReply* reply);

    // For a reader that keeps a whole body: room for the length the answer announced, when it lies
    // within `limit`, so that the body grows in place rather than by copies into fresh memory.
    static void reserveAnnounced(const QNetworkReply* reply, QByteArray* body, qint64 limit);
    // Reads what the reply has, at most `most` bytes, onto the end of `body`, straight into place:
    // the bytes read.
    static qint64 appendAvailable(QNetworkReply* reply, QByteArray* body, qint64 most);
    // Reads what the reply has onto the end of `body`, straight into place. False once the body
    // would pass `limit`: it then holds the first `limit` bytes.
    static bool readInto(QNetworkReply* reply, QByteArray* body, qint64 limit);

private:
    CurlDriver* m_driver = nullptr;
};

} // namespace klarvis
