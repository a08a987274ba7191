#include "service/service_text.h"

#include <QChar>
#include <QStringView>

#include <algorithm>

namespace klarvis::servicetext {

namespace {

enum class Kind { Keep, Blank, Drop };

Kind kindOf(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\u0085': // next line
    case U'\u2028': // line separator
    case U'\u2029': // paragraph separator
        return Kind::Blank;
    // Joiners shape what is seen: an emoji sequence, a word in Persian or an Indic script.
    case U'\u200C':
    case U'\u200D': return Kind::Keep;
    default: break;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return Kind::Drop;
    // Half of a surrogate pair without the other is no character at all.
    if (c >= 0xD800 && c <= 0xDFFF)
        return Kind::Drop;
    // Invisible format characters: direction marks, embeddings, overrides and isolates, zero
    // width blanks, the byte order mark, tag characters.
    if (QChar::category(c) == QChar::Other_Format)
        return Kind::Drop;
    return Kind::Keep;
}

// Calls `visit(kind, units)` for each character of `text`: a surrogate pair as one, a lone half
// on its own. `visit` returns false to stop.
template <typename Visit>
void forEachCharacter(const QString& text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = text.at(i).unicode();
        qsizetype length = 1;
        char32_t code = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            code = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            length = 2;
        }
        if (!visit(kindOf(code), QStringView(text).sliced(i, length)))
            return;
        i += length;
    }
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
    forEachCharacter(text, [&](Kind kind, QStringView units) {
        if (kind == Kind::Drop)
            return true;
        if (kind == Kind::Blank) {
            blank = !result.isEmpty();
            return true;
        }
        if (result.size() + (blank ? 1 : 0) + units.size() > limit) {
            *more = true;
            return false;
        }
        if (blank)
            result.append(QLatin1Char(' '));
        blank = false;
        result.append(units);
        return true;
    });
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
    forEachCharacter(text, [&result](Kind kind, QStringView units) {
        if (kind != Kind::Drop)
            result.append(units);
        return true;
    });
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
