#pragma once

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
};

} // namespace klarvis
