#pragma once

#include <QString>
#include <QStringList>

namespace klarvis {

// A release's version as the update service and the build write it: numbers separated by dots
// ("1.2.0", a leading "v" allowed), optionally a pre-release after "-" ("1.3.0-beta.2", "1.2.0-rc2")
// and build information after "+", which does not count. Numbers compare as numbers, whatever
// their length; a pre-release comes before its release. A plain value.
class ReleaseVersion
{
public:
    // No version is longer: a longer text is not one, whatever its form.
    static constexpr qsizetype kMaxLength = 64;

    explicit ReleaseVersion(const QString& text);

    // False when the text does not have the form above or is longer than kMaxLength; such a
    // version is newer than nothing.
    bool isValid() const
    {
        return m_valid;
    }

    // Negative, zero or positive as `a` comes before, equals or follows `b`; both must be valid.
    static int compare(const ReleaseVersion& a, const ReleaseVersion& b);
    // True only when both are valid and `offered` follows `installed`.
    static bool isNewer(const QString& offered, const QString& installed);

private:
    bool m_valid = false;
    QStringList m_numbers;    // without leading zeros
    QStringList m_preRelease; // the dot-separated identifiers; empty for a release
};

} // namespace klarvis
