#include "log/log_text.h"

#include <QDir>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

namespace klarvis {

namespace {

// Characters that would start a new line, move the cursor or reorder what a reader sees.
bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString escaped(char16_t c)
{
    switch (c) {
    case u'\n': return QStringLiteral("\\n");
    case u'\r': return QStringLiteral("\\r");
    case u'\t': return QStringLiteral("\\t");
    default: break;
    }
    if (c <= 0xFF)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'`' || c == u'<' || c == u'>';
}

bool isSchemeChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'
        || c == u'.';
}

bool isPort(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Where the user information of the URL whose authority starts at `start` ends (the index of its
// "@"), or -1 when it has none.
qsizetype userInfoEnd(const QString& text, qsizetype start)
{
    // A quoted address runs to its closing quote, blanks and all.
    qsizetype schemeStart = start - 3;
    while (schemeStart > 0 && isSchemeChar(text.at(schemeStart - 1)))
        --schemeStart;
    const QChar before = schemeStart > 0 ? text.at(schemeStart - 1) : QChar();
    const QChar closing = before == u'<' ? QChar(u'>') : before;
    const bool quoted = isQuote(before) && before != u'>';
    if (start < text.size() && text.at(start) == u'[')
        return -1; // an IPv6 address carries no user information in front of it
    qsizetype colon = -1;
    qsizetype at = -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r' || (quoted ? c == closing : isQuote(c)))
            break;
        // The next address starts: each stretch of the text is looked at once.
        if (c == u':' && QStringView(text).mid(i, 3) == QLatin1String("://"))
            break;
        if (c == u'@') {
            at = i;
        } else if (c == u':' && colon < 0 && at < 0) {
            colon = i;
        } else if (c == u'/' || c == u'?' || c == u'#' || c.isSpace()) {
            // These end the authority, unless a password that was not percent-encoded holds
            // them: "user:" in front and no port.
            if (at >= 0 || colon < 0 || isPort(QStringView(text).mid(colon + 1, i - colon - 1)))
                break;
        }
    }
    return at;
}

// A value this short would cut into every text it occurs in and guards nothing worth it; inside an
// address the user information goes anyway.
constexpr qsizetype kMinSecretChars = 3;

std::mutex g_secretsMutex;
// Longest first, so a whole "user:password" goes before its parts.
QStringList g_secrets;
QString g_homePath;
QString g_hostName;

bool isScheme(QStringView text)
{
    return !text.isEmpty() && text.front().isLetter() && std::all_of(text.begin(), text.end(), isSchemeChar);
}

// The user and password parts of a proxy variable's value, read as loosely as libcurl and the
// user may have meant it: a scheme is optional, and the user information runs to the last "@",
// whatever the password holds.
QStringList credentialsOf(const QString& value)
{
    QString rest = value.trimmed();
    const qsizetype schemeEnd = rest.indexOf(QLatin1String("://"));
    if (schemeEnd > 0 && isScheme(QStringView(rest).left(schemeEnd)))
        rest.remove(0, schemeEnd + 3);
    const qsizetype at = rest.lastIndexOf(u'@');
    if (at <= 0)
        return {};
    const QString userInfo = rest.left(at);
    const qsizetype colon = userInfo.indexOf(u':');
    if (colon < 0)
        return {userInfo};
    return {userInfo, userInfo.left(colon), userInfo.mid(colon + 1)};
}

// Each way a value may be written into a text: as given, percent-decoded, percent-encoded, and
// quoted as the log's stream quotes a string.
void addForms(QStringList& forms, const QString& value)
{
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(value.toUtf8()));
    for (const QString& plain : {value, decoded}) {
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(plain));
        QString quoted = plain;
        quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
        for (const QString& form : {plain, encoded, quoted}) {
            if (form.size() >= kMinSecretChars && !forms.contains(form))
                forms.append(form);
        }
    }
}

// The variables that name a proxy for libcurl (and for other programs of the system).
const QList<QByteArray>& proxyVariables()
{
    static const QList<QByteArray> names{"http_proxy",  "HTTP_PROXY", "https_proxy",
                                         "HTTPS_PROXY", "all_proxy",  "ALL_PROXY"};
    return names;
}

} // namespace

void LogText::takeProxyCredentials()
{
    QStringList forms;
    for (const QByteArray& name : proxyVariables()) {
        for (const QString& part : credentialsOf(qEnvironmentVariable(name.constData())))
            addForms(forms, part);
    }
    std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString home = QDir::homePath();
    QString host = QSysInfo::machineHostName();
    std::lock_guard lock(g_secretsMutex);
    g_secrets = std::move(forms);
    g_homePath = std::move(home);
    g_hostName = std::move(host);
}

namespace {

// The proxy's values and the machine's names as taken; the machine's names masked or kept.
QList<LogText::Mask> knownMasks(bool keepMachine)
{
    QStringList secrets;
    QString home;
    QString host;
    {
        std::lock_guard lock(g_secretsMutex);
        secrets = g_secrets;
        home = g_homePath;
        host = g_hostName;
    }
    if (!keepMachine) {
        // What leaves the machine is masked by its names as they are now.
        home = QDir::homePath();
        host = QSysInfo::machineHostName();
    }
    QList<LogText::Mask> masks = LogText::homeFolder(home, keepMachine) + LogText::hostName(host, keepMachine);
    for (const QString& secret : std::as_const(secrets)) {
        // Percent escapes are read in either case.
        const Qt::CaseSensitivity cs = secret.contains(u'%') ? Qt::CaseInsensitive : Qt::CaseSensitive;
        masks.append({secret, QString(LogText::kRemoved), false, LogText::Mask::Bounds::Anywhere, cs});
    }
    return masks;
}

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

bool withinBounds(const QString& text, qsizetype start, qsizetype end, LogText::Mask::Bounds bounds)
{
    const QChar after = end < text.size() ? text.at(end) : QChar();
    switch (bounds) {
    case LogText::Mask::Bounds::Anywhere: return true;
    case LogText::Mask::Bounds::WholeFolder: return !isNameChar(after) && after != u'.';
    case LogText::Mask::Bounds::WholeName: {
        const QChar before = start > 0 ? text.at(start - 1) : QChar();
        return !isNameChar(before) && before != u'.' && !isNameChar(after);
    }
    }
    return true;
}

} // namespace

QString LogText::withoutSecrets(const QString& text)
{
    {
        // Nothing to mask: no value is looked for.
        std::lock_guard lock(g_secretsMutex);
        if (g_secrets.isEmpty())
            return withoutUrlCredentials(text);
    }
    return withoutUrlCredentials(masked(text, knownMasks(true)));
}

QString LogText::forSending(const QString& text)
{
    return withoutUrlCredentials(masked(text, knownMasks(false)));
}

QList<LogText::Mask> LogText::homeFolder(const QString& path, bool keep)
{
    const QString home = QDir::cleanPath(path);
    if (home.isEmpty() || home == QLatin1String("/"))
        return {};
    return {{home, QStringLiteral("~"), keep, Mask::Bounds::WholeFolder, Qt::CaseSensitive}};
}

QList<LogText::Mask> LogText::hostName(const QString& name, bool keep)
{
    if (name.isEmpty() || name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return {};
    return {{name, QStringLiteral("<host>"), keep, Mask::Bounds::WholeName, Qt::CaseInsensitive}};
}

QString LogText::masked(const QString& text, QList<Mask> masks)
{
    std::stable_sort(masks.begin(), masks.end(), [](const Mask& a, const Mask& b) {
        const bool aHome = a.bounds == Mask::Bounds::WholeFolder;
        const bool bHome = b.bounds == Mask::Bounds::WholeFolder;
        if (aHome != bHome)
            return aHome;
        return a.value.size() > b.value.size();
    });
    // Where a value stood, by its start: the stretches never overlap, so a neighbour on each side
    // tells whether a stretch is free, also in a long text that holds a value many times.
    std::map<qsizetype, std::pair<qsizetype, const Mask*>> claims;
    const auto isFree = [&claims](qsizetype start, qsizetype end) {
        const auto next = claims.lower_bound(start);
        if (next != claims.end() && next->first < end)
            return false;
        return next == claims.begin() || std::prev(next)->second.first <= start;
    };
    bool changes = false;
    for (const Mask& mask : std::as_const(masks)) {
        if (mask.value.isEmpty())
            continue;
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(mask.value, from, mask.caseSensitivity); at >= 0;
             at = text.indexOf(mask.value, from, mask.caseSensitivity)) {
            const qsizetype end = at + mask.value.size();
            if (!isFree(at, end) || !withinBounds(text, at, end, mask.bounds)) {
                from = at + 1;
                continue;
            }
            claims.emplace(at, std::make_pair(end, &mask));
            changes = changes || !mask.keep;
            from = end;
        }
    }
    // What only stands as it is changes nothing: most lines are passed on without a copy.
    if (!changes)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    for (const auto& [start, claim] : claims) {
        const auto& [end, mask] = claim;
        result += QStringView(text).mid(done, start - done);
        result += mask->keep ? QStringView(text).mid(start, end - start) : QStringView(mask->replacement);
        done = end;
    }
    result += QStringView(text).mid(done);
    return result;
}

QString LogText::withoutUrlCredentials(const QString& text)
{
    if (!text.contains(u'@'))
        return text;
    QString result;
    qsizetype done = 0;
    for (qsizetype found = text.indexOf(QLatin1String("://")); found > 0;
         found = text.indexOf(QLatin1String("://"), found + 3)) {
        if (found < done || !isSchemeChar(text.at(found - 1)))
            continue;
        const qsizetype start = found + 3;
        const qsizetype end = userInfoEnd(text, start);
        if (end < 0)
            continue;
        result += QStringView(text).mid(done, start - done);
        done = end + 1;
    }
    if (done == 0)
        return text;
    result += QStringView(text).mid(done);
    return result;
}

QString LogText::oneLine(const QString& text, qsizetype maxChars)
{
    // Most messages need nothing: they are passed on without a copy.
    const auto plain = [](QChar c) { return !needsEscape(c.unicode()); };
    if (text.size() <= maxChars && std::all_of(text.begin(), text.end(), plain))
        return text;
    QString result;
    result.reserve(qMin(text.size(), maxChars) + 16);
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const QString escape = needsEscape(c) ? escaped(c) : QString();
        const qsizetype width = escape.isEmpty() ? 1 : escape.size();
        // A surrogate pair is kept or dropped as a whole.
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode());
        if (result.size() + width + (pair ? 1 : 0) > maxChars)
            break;
        if (!escape.isEmpty()) {
            result += escape;
        } else {
            result += QChar(c);
            if (pair)
                result += text[++i];
        }
    }
    if (i < text.size())
        result += QStringLiteral(" \u2026 [gek\u00fcrzt, %1 Zeichen gesamt]").arg(text.size());
    return result;
}

} // namespace klarvis
