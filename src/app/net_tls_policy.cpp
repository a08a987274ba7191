/*
 * Leaves requests and replies as they are: both hooks are empty.
 */
#include "app/net_tls_policy.h"

namespace klarvis {

void applyDevTlsPolicy(QNetworkRequest&, const QUrl&) {}

void wireDevSslPolicy(QNetworkReply*, const QUrl&) {}

} // namespace klarvis
