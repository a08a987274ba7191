/*
 * Turns version texts into a list of numbers and a list of pre-release identifiers, and orders two
 * such versions. The number check for newer versions parses both texts, requires both to be valid,
 * and only then compares them: numbers first, pre-release identifiers when the numbers tie.
 * Numbers stay digit strings throughout, so no length of digits can overflow an integer.
 */
#include "service/release_version.h"

#include <algorithm>

namespace klarvis {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView text)
{
    // The empty check is needed because all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool isIdentifierChar(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Keeps the last digit, so "000" becomes "0" and not an empty text. The result is a view into the
// caller's text.
QStringView withoutLeadingZeros(QStringView digits)
{
    qsizetype start = 0;
    while (start < digits.size() - 1 && digits[start] == QLatin1Char('0'))
        ++start;
    return digits.mid(start);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Digit strings of any length, compared by value.
int compareNumbers(QStringView a, QStringView b)
{
    a = withoutLeadingZeros(a);
    b = withoutLeadingZeros(b);
    // Without leading zeros the longer number is the larger, as with "10" and "9"; at equal
    // length, character order is numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return sign(a.compare(b));
}

// Runs of digits compare by value, the rest ignoring letter case, so "beta10" follows "beta9".
int compareNatural(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = isAsciiDigit(a[i]);
        const bool digitB = isAsciiDigit(b[j]);
        // Both texts are cut into runs of digits or non-digits: "rc10" and "rc9" tie on "rc", then
        // 10 against 9 decides.
        qsizetype endA = i;
        while (endA < a.size() && isAsciiDigit(a[endA]) == digitA)
            ++endA;
        qsizetype endB = j;
        while (endB < b.size() && isAsciiDigit(b[endB]) == digitB)
            ++endB;
        const QStringView runA = a.mid(i, endA - i);
        const QStringView runB = b.mid(j, endB - j);
        int order = 0;
        if (digitA && digitB)
            order = compareNumbers(runA, runB);
        else if (digitA != digitB)
            order = digitA ? -1 : 1;
        else
            order = sign(runA.compare(runB, Qt::CaseInsensitive));
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // At least one text is used up here, and the one with characters left comes later: "rc" before
    // "rc1". Counting what is left, not whole lengths, keeps "rc01" and "rc1" equal.
    return sign(int(a.size() - i) - int(b.size() - j));
}

// A numeric identifier comes before one with letters.
int compareIdentifiers(const QString& a, const QString& b)
{
    const bool numericA = allDigits(a);
    const bool numericB = allDigits(b);
    if (numericA && numericB)
        return compareNumbers(a, b);
    if (numericA != numericB)
        return numericA ? -1 : 1;
    return compareNatural(a, b);
}

} // namespace

ReleaseVersion::ReleaseVersion(const QString& text)
{
    QString rest = text.trimmed();
    if (rest.size() > kMaxLength)
        return;
    if (rest.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        rest.remove(0, 1);
    // Cut before the dash is looked for, so the hyphen in "1.2+a-b" does not start a pre-release.
    const qsizetype plus = rest.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        rest.truncate(plus);
    QString preRelease;
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        preRelease = rest.mid(dash + 1);
        rest.truncate(dash);
        if (preRelease.isEmpty())
            return;
    }
    QStringList numbers;
    // The split keeps empty parts, so "1..2" and an empty text are refused by the digit check.
    for (const QString& part : rest.split(QLatin1Char('.'))) {
        if (!allDigits(part))
            return;
        numbers.append(withoutLeadingZeros(part).toString());
    }
    // "1.2" and "1.2.0" are the same version.
    while (numbers.size() > 1 && numbers.last() == QLatin1String("0"))
        numbers.removeLast();
    QStringList identifiers;
    if (!preRelease.isEmpty()) {
        identifiers = preRelease.split(QLatin1Char('.'));
        for (const QString& identifier : identifiers) {
            if (identifier.isEmpty() || !std::all_of(identifier.begin(), identifier.end(), isIdentifierChar))
                return;
        }
    }
    // Assigned only after every check has passed, so a refused text never leaves half its parts
    // behind.
    m_numbers = numbers;
    m_preRelease = identifiers;
    m_valid = true;
}

int ReleaseVersion::compare(const ReleaseVersion& a, const ReleaseVersion& b)
{
    const qsizetype parts = std::max(a.m_numbers.size(), b.m_numbers.size());
    for (qsizetype i = 0; i < parts; ++i) {
        // A missing number counts as 0, so 1.2 against 1.2.1 compares 0 with 1 at the third place.
        const int order =
            compareNumbers(a.m_numbers.value(i, QStringLiteral("0")), b.m_numbers.value(i, QStringLiteral("0")));
        if (order != 0)
            return order;
    }
    // A version without a pre-release comes after one with it: 1.2 against 1.2-rc gives 1 - 0, so
    // 1.
    if (a.m_preRelease.isEmpty() || b.m_preRelease.isEmpty())
        return sign(int(a.m_preRelease.isEmpty()) - int(b.m_preRelease.isEmpty()));
    const qsizetype identifiers = std::min(a.m_preRelease.size(), b.m_preRelease.size());
    for (qsizetype i = 0; i < identifiers; ++i) {
        const int order = compareIdentifiers(a.m_preRelease.at(i), b.m_preRelease.at(i));
        if (order != 0)
            return order;
    }
    // When all shared identifiers tie, the shorter list comes first: "rc" before "rc.1".
    return sign(int(a.m_preRelease.size() - b.m_preRelease.size()));
}

bool ReleaseVersion::isNewer(const QString& offered, const QString& installed)
{
    const ReleaseVersion a(offered);
    const ReleaseVersion b(installed);
    return a.isValid() && b.isValid() && compare(a, b) > 0;
}

} // namespace klarvis
