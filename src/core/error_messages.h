#pragma once

#include <QString>

namespace klarvis::errors {

// The user's sentence for a support-service error code; unknown codes keep the server's message.
QString friendlyMessage(const QString& code, const QString& serverMessage);

// Address named by the texts that send the user to support.
QString supportEmail();

} // namespace klarvis::errors
