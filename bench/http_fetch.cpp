// One download through the application's transport, in a process of its own, for the transport
// benchmark to set against the curl program:
//   http_fetch start              starts as for a download and ends without one
//   http_fetch text <address>     keeps the body whole, read as the support client reads a legal text
//   http_fetch package <address>  hands each piece on and drops it, as the downloader takes a package
//   http_fetch fill <bytes>       only fills that much fresh memory: what keeping a body costs any program
// Prints the bytes received; exits 0 when the download came whole.
#include "service/download_transfer.h"
#include "service/http_transport.h"
#include "service/support_api_client.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>
#include <cstring>

using klarvis::DownloadTransfer;
using klarvis::HttpTransport;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    const QUrl address(arguments.value(2));
    HttpTransport transport;
    DownloadTransfer transfer(&transport, address);
    if (mode == QLatin1String("start"))
        return 0;

    qint64 received = 0;
    bool whole = false;
    if (mode == QLatin1String("text")) {
        constexpr qint64 bound = klarvis::SupportApiClient::kMaxLegalTextBytes;
        QNetworkRequest request(address);
        request.setTransferTimeout(30000);
        QNetworkReply* reply = transport.get(request);
        QByteArray body;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                         [&] { HttpTransport::reserveAnnounced(reply, &body, bound); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            if (!HttpTransport::readInto(reply, &body, bound))
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, &app, [&] {
            HttpTransport::readInto(reply, &body, bound);
            received = body.size();
            whole = reply->error() == QNetworkReply::NoError;
            if (!whole)
                std::fprintf(stderr, "%s\n", qPrintable(reply->errorString()));
            app.quit();
        });
        app.exec();
    } else if (mode == QLatin1String("package")) {
        QObject::connect(&transfer, &DownloadTransfer::received, &app,
                         [&](const QByteArray& block) { received += block.size(); });
        QObject::connect(&transfer, &DownloadTransfer::finished, &app, [&](const DownloadTransfer::Result& result) {
            whole = result.outcome == DownloadTransfer::Outcome::Done && result.error == QNetworkReply::NoError;
            if (!whole)
                std::fprintf(stderr, "%s\n", qPrintable(result.errorString));
            app.quit();
        });
        transfer.start(address);
        app.exec();
    } else if (mode == QLatin1String("fill")) {
        QByteArray kept(arguments.value(2).toLongLong(), Qt::Uninitialized);
        std::memset(kept.data(), 'x', static_cast<std::size_t>(kept.size()));
        received = kept.count('y') + kept.size();
        whole = true;
    } else {
        std::fprintf(stderr, "usage: http_fetch start | text <address> | package <address> | fill <bytes>\n");
        return 2;
    }
    std::printf("%lld\n", static_cast<long long>(received));
    return whole ? 0 : 1;
}
