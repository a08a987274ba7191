#include "service/service_text.h"

#include <algorithm>

namespace klarvis::servicetext {

namespace {

enum class Kind { Keep, Blank, Drop };

Kind kindOf(char16_t c)
{
    switch (c) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085': // next line
    case u'\u2028': // line separator
    case u'\u2029': // paragraph separator
        return Kind::Blank;
    case u'\u061C': // Arabic letter mark
    case u'\u200E': // left-to-right mark
    case u'\u200F': // right-to-left mark
        return Kind::Drop;
    default: break;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return Kind::Drop;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return Kind::Drop; // embeddings, overrides and isolates
    return Kind::Keep;
}

// Cleans `text` until the result holds `limit` characters; `more` tells whether anything to
// keep follows.
QString cleaned(const QString& text, qsizetype limit, bool* more)
{
    QString result;
    result.reserve(std::min(text.size(), limit));
    // A blank is written only before the next kept character, so the ends need no trimming.
    bool blank = false;
    *more = false;
    for (const QChar ch : text) {
        const Kind kind = kindOf(ch.unicode());
        if (kind == Kind::Drop)
            continue;
        if (kind == Kind::Blank) {
            blank = !result.isEmpty();
            continue;
        }
        if (result.size() + (blank ? 1 : 0) >= limit) {
            *more = true;
            break;
        }
        if (blank)
            result.append(QLatin1Char(' '));
        blank = false;
        result.append(ch);
    }
    return result;
}

} // namespace

QString withoutControls(const QString& text)
{
    bool more = false;
    return cleaned(text, text.size(), &more);
}

QString withoutDirectionControls(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (kindOf(ch.unicode()) != Kind::Drop)
            result.append(ch);
    }
    return result;
}

QString forDisplay(const QString& text, qsizetype maxLength)
{
    bool more = false;
    QString result = cleaned(text, maxLength, &more);
    if (!more)
        return result;
    // Room for the mark, without splitting a surrogate pair.
    result.truncate(std::max<qsizetype>(maxLength - 1, 0));
    if (!result.isEmpty() && result.back().isHighSurrogate())
        result.chop(1);
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result + QChar(0x2026);
}

} // namespace klarvis::servicetext
