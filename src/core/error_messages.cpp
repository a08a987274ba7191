/*
 * Turns a support-service error code into a sentence for the user. A fixed table pairs each known
 * code with its German source text, and friendlyMessage() searches it, translates the hit and puts
 * in the support address where the text has a place for it. An unknown code falls back to the
 * server's message, and without one to the code itself.
 */
#include "core/error_messages.h"

#include <QCoreApplication>

#include <array>

namespace klarvis::errors {

namespace {

// A row of kTexts. The array's size is written out and has to follow the number of rows: too large
// a size leaves rows with null pointers for the search to run into.
struct CodeText
{
    const char* code;
    // The untranslated source text, which is also the key for the lookup in the translations: a
    // changed wording loses its translation until that is updated too.
    const char* text;
};

// The texts carry a %1 only where they name the support address.
constexpr std::array<CodeText, 17> kTexts{{
    {"RATE_LIMITED", QT_TRANSLATE_NOOP("ServerError", "Zu viele Anfragen — bitte versuche es später erneut.")},
    {"PRODUCT_NOT_FOUND",
     QT_TRANSLATE_NOOP("ServerError", "Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.")},
    {"BUG_REPORT_RATE_LIMIT_EXCEEDED",
     QT_TRANSLATE_NOOP("ServerError", "Maximal 10 Bug-Reports pro 24h. Bitte später erneut.")},
    {"FEATURE_REQUEST_RATE_LIMIT_EXCEEDED",
     QT_TRANSLATE_NOOP("ServerError", "Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.")},
    {"FEEDBACK_RATE_LIMIT_EXCEEDED",
     QT_TRANSLATE_NOOP("ServerError",
                       "Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.")},
    {"INVALID_TITLE", QT_TRANSLATE_NOOP("ServerError", "Titel ist ungültig (max. 200 Zeichen).")},
    {"INVALID_DESCRIPTION", QT_TRANSLATE_NOOP("ServerError", "Beschreibung ist ungültig (max. 8000 Zeichen).")},
    {"INVALID_RATING", QT_TRANSLATE_NOOP("ServerError", "Bewertung muss zwischen 1 und 5 liegen.")},
    {"INVALID_COMMENT", QT_TRANSLATE_NOOP("ServerError", "Kommentar zu lang (max. 4000 Zeichen).")},
    {"SCREENSHOT_TOO_LARGE", QT_TRANSLATE_NOOP("ServerError", "Screenshot zu groß (max. 5 MB).")},
    {"SCREENSHOT_INVALID_MIME", QT_TRANSLATE_NOOP("ServerError", "Nur PNG / JPEG erlaubt.")},
    {"SCREENSHOT_DECODE_FAILED", QT_TRANSLATE_NOOP("ServerError", "Screenshot konnte nicht gelesen werden.")},
    {"SCREENSHOT_INVALID_FORMAT",
     QT_TRANSLATE_NOOP("ServerError",
                       "Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.")},
    {"BUG_REPORTS_DISABLED",
     QT_TRANSLATE_NOOP("ServerError", "Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.")},
    {"FEATURE_REQUESTS_DISABLED",
     QT_TRANSLATE_NOOP("ServerError", "Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.")},
    {"STORAGE_FAILURE",
     QT_TRANSLATE_NOOP("ServerError", "Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.")},
    // Not the service's: the client's own code for a proxy that refused the sign-in (HTTP 407).
    {"PROXY_AUTHENTICATION_REQUIRED",
     QT_TRANSLATE_NOOP("ServerError",
                       "Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.")},
}};

} // namespace

QString supportEmail()
{
    // Kept out of the texts, so a new address needs no new translations.
    return QStringLiteral("support@orvantis.de");
}

QString friendlyMessage(const QString& code, const QString& serverMessage)
{
    for (const CodeText& entry : kTexts) {
        // The whole code must match, including its case.
        if (code == QLatin1String(entry.code)) {
            // Translated at each call, so the sentence follows the translators installed at that
            // time. The context has to be the "ServerError" the table's texts are marked with, or
            // no translation is found.
            QString text = QCoreApplication::translate("ServerError", entry.text);
            // arg() warns when a text has no placeholder, hence the look first; it is the
            // translated text that must have kept the %1.
            if (text.contains(QLatin1String("%1")))
                text = text.arg(supportEmail());
            return text;
        }
    }
    // Shown as the server sent it, without translation.
    if (!serverMessage.isEmpty())
        return serverMessage;
    // Empty only when the code and the server's message both are.
    return code;
}

} // namespace klarvis::errors
