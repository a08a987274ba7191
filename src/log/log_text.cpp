#include "log/log_text.h"

#include <algorithm>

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

} // namespace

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
