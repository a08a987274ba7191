#pragma once

class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace klarvis {

// Hooks for the transport security of service requests. Both leave the network stack's default
// certificate verification in force: no certificate error is ever ignored.
void applyDevTlsPolicy(QNetworkRequest& request, const QUrl& url);
void wireDevSslPolicy(QNetworkReply* reply, const QUrl& url);

} // namespace klarvis
