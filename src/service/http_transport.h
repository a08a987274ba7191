#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;
class QNetworkRequest;

namespace klarvis {

// HTTP/1.1 over one connection of its own per request, for the service and the installer
// download: the reply is a QNetworkReply, so callers read it as they would one of Qt's.
// Unlike Qt 6.4's own transport it bounds the reply's header section, closes the connection the
// moment a reply is aborted, closed or deleted, keeps no cookies and never sends a request a
// second time. Not a cache, no proxy, no compression: identity bodies only.
//
// The transport and its replies live on the thread that created the transport; each reply is a
// child of the transport, so deleting the transport ends every request it still carries.
class HttpTransport : public QObject
{
    Q_OBJECT

public:
    // A reply whose status line and header fields pass these is cut off as a protocol failure.
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr int kMaxHeaderFields = 100;

    explicit HttpTransport(QObject* parent = nullptr);

    // The request's transfer time-out, redirect policy and maximum of redirects apply as in
    // QNetworkAccessManager; its raw headers are sent as they are.
    QNetworkReply* get(const QNetworkRequest& request);
    QNetworkReply* post(const QNetworkRequest& request, const QByteArray& body);
};

} // namespace klarvis
