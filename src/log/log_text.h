#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace klarvis {

// What a log line may carry: a message (and anything from outside inside it) always stays one
// line of bounded length, so no text can forge log lines or push the history out of the files.
class LogText
{
public:
    // Longer messages are cut; a line in the file stays well below the file's limit.
    static constexpr qsizetype kMaxLineChars = 8192;

    // `text` with line breaks, control characters and direction overrides written as escapes
    // ("\n", "\r", "\t", "\xHH", "\uHHHH"); past `maxChars` the rest is dropped behind a mark
    // that names the full length.
    static QString oneLine(const QString& text, qsizetype maxChars = kMaxLineChars);

    // `text` with the user information ("user:password@") of every URL in it removed, also where a
    // password holds an unencoded "#", "/", "?", "@" or blank (as a proxy variable may carry it).
    static QString withoutUrlCredentials(const QString& text);

    // Takes the user and password parts of the proxy variables as they stand in the environment
    // now, whatever form their values have (with or without a scheme, "#", "://", blanks or
    // quotes in the password); withoutSecrets() removes them by value from then on. Any thread.
    static void takeProxyCredentials();

    // `text` without the values takeProxyCredentials() took (as they were written, decoded and
    // percent-encoded, and as a log quotes them) and without any URL's user information: what
    // every text is turned into before it is logged, shown or sent.
    static QString withoutSecrets(const QString& text);

    // Stands where a value was removed.
    static constexpr QLatin1String kRemoved{"<entfernt>"};
};

} // namespace klarvis
