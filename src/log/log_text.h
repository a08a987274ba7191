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
    // quotes in the password), and the home folder and host name as they are now;
    // withoutSecrets() removes the proxy's values by value from then on. Any thread.
    static void takeProxyCredentials();

    // `text` without the values takeProxyCredentials() took (as they were written, decoded and
    // percent-encoded, and as a log quotes them) and without any URL's user information: what
    // every text is turned into before it is logged or shown. The home folder and the host name
    // stay whole: a user name that is part of them is not masked there.
    static QString withoutSecrets(const QString& text);

    // What a text that leaves the machine carries (a report, its logs, a crash report): as
    // withoutSecrets(), with the home folder as "~" and the host name as "<host>".
    static QString forSending(const QString& text);

    // A value to mask and what stands in its place.
    struct Mask
    {
        enum class Bounds {
            Anywhere,
            WholeFolder, // not followed by a character of a longer folder name
            WholeName,   // neither preceded nor followed by a character of a longer host name
        };
        QString value;
        QString replacement;
        bool keep = false; // stays as it is: only no other value is masked inside it
        Bounds bounds = Bounds::Anywhere;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    };
    // `path` as "~", only as a whole folder name ("/home/anna" is not masked inside
    // "/home/annabel"); nothing for an empty path or the root folder.
    static QList<Mask> homeFolder(const QString& path, bool keep = false);
    // `name` as "<host>", in any case, only as a whole name (the machine "vm" is not masked inside
    // "vmx" or "a.vm"); nothing for "localhost", which names no machine.
    static QList<Mask> hostName(const QString& name, bool keep = false);
    // `text` with each value of `masks` replaced: the home folder first, then the longest value
    // first, and no value where another already stood, so a user name never cuts into the home
    // folder or a longer value that holds it. Matches are looked for in `text` as given, so a
    // replacement never makes a new one.
    static QString masked(const QString& text, QList<Mask> masks);

    // Stands where a value was removed.
    static constexpr QLatin1String kRemoved{"<entfernt>"};
};

} // namespace klarvis
