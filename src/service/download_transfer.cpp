#include "service/download_transfer.h"

#include "core/app_info.h"
#include "service/download_policy.h"
#include "service/http_transport.h"

#include <QNetworkRequest>

namespace klarvis {

DownloadTransfer::DownloadTransfer(HttpTransport* network, const QUrl& policyBase, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_base(policyBase)
{
    connect(&m_floorTimer, &QTimer::timeout, this, &DownloadTransfer::onFloorWindow);
    m_durationTimer.setSingleShot(true);
    connect(&m_durationTimer, &QTimer::timeout, this, [this] {
        Result result;
        result.outcome = Outcome::TooLong;
        result.status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        endWith(result);
    });
}

DownloadTransfer::~DownloadTransfer()
{
    abort();
}

void DownloadTransfer::start(const QUrl& url)
{
    abort();
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", AppInfo::userAgent());
    request.setTransferTimeout(m_limits.stallTimeoutMs);
    // Every redirect is checked against the download policy before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    m_errorBodyBytes = 0;
    m_windowBytes = 0;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadTransfer::onHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total >= 1)
            emit totalKnown(total);
        emit progressed();
    });
    connect(m_reply, &QNetworkReply::finished, this, &DownloadTransfer::onFinished);
    connect(m_reply, &QNetworkReply::redirected, this, &DownloadTransfer::onRedirected);
    m_floorTimer.start(m_limits.floorWindowMs);
    if (m_limits.maxDurationMs > 0)
        m_durationTimer.start(m_limits.maxDurationMs);
}

void DownloadTransfer::abort()
{
    QNetworkReply* reply = m_reply;
    release();
    if (reply)
        reply->abort();
}

void DownloadTransfer::release()
{
    m_floorTimer.stop();
    m_durationTimer.stop();
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
}

void DownloadTransfer::endWith(const Result& result)
{
    abort();
    emit finished(result);
}

void DownloadTransfer::onReadyRead()
{
    if (!m_reply)
        return;
    // One buffer for every piece (emptied, its memory kept): fresh memory for each would cost a
    // page fault per 4 KiB.
    m_block.resize(0);
    if (HttpTransport::appendAvailable(m_reply, &m_block, m_reply->bytesAvailable()) <= 0)
        return;
    m_windowBytes += m_block.size();
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
        // An error page is neither package nor signature: it is only counted, and cut off at its
        // bound; the finish reports the status as for any error page.
        m_errorBodyBytes += m_block.size();
        if (m_errorBodyBytes > kMaxErrorBodySize)
            m_reply->abort();
        return;
    }
    emit received(m_block);
}

void DownloadTransfer::onHead()
{
    if (!m_reply)
        return;
    // An error page is only counted, and the length of a body sent in chunks says nothing.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300 || m_reply->hasRawHeader("Transfer-Encoding"))
        return;
    bool number = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&number);
    if (number && length >= 1)
        emit totalKnown(length);
}

void DownloadTransfer::onRedirected(const QUrl& url)
{
    if (!m_reply)
        return;
    SourceText reason;
    if (!isAllowedDownloadUrl(url, m_base, &reason)) {
        Result result;
        result.outcome = Outcome::RedirectRefused;
        result.refusedUrl = url;
        result.refusalReason = reason;
        endWith(result);
        return;
    }
    emit m_reply->redirectAllowed();
}

void DownloadTransfer::onFloorWindow()
{
    const qint64 floor = m_limits.floorBytesPerSecond * m_limits.floorWindowMs / 1000;
    if (m_windowBytes < floor) {
        Result result;
        result.outcome = Outcome::TooSlow;
        result.status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        endWith(result);
        return;
    }
    m_windowBytes = 0;
}

void DownloadTransfer::onFinished()
{
    if (!m_reply)
        return;
    // Whatever is left belongs to this reply too; a receiver may end the transfer meanwhile.
    if (m_reply->bytesAvailable() > 0)
        onReadyRead();
    if (!m_reply)
        return;
    Result result;
    result.error = m_reply->error();
    result.errorString = m_reply->errorString();
    result.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.outcome = result.error == QNetworkReply::NoError ? Outcome::Done : Outcome::NetworkError;
    release();
    emit finished(result);
}

} // namespace klarvis
