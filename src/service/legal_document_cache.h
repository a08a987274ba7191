#pragma once

#include <QDateTime>
#include <QString>

namespace klarvis {

// The terms of use and the privacy statement as last fetched. An empty version means that none
// is known.
struct LegalDocuments
{
    QString eulaVersion;
    QString eulaMarkdown;
    QString privacyVersion;
    QString privacyMarkdown;
    QDateTime fetchedAt;
};

// "legal-docs.json" in the data folder, so the legal texts show without a network. Static.
class LegalDocumentCache
{
public:
    // The file is read and written with this one bound, so whatever is written can be read.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    // One text at most, in the file's form: two of them with their versions always fit the file.
    static constexpr qint64 kMaxTextBytes = (kMaxFileBytes - 64 * 1024) / 2;

    static QString cachePath();
    // The bytes that `markdown` takes in the file.
    static qint64 storedSize(const QString& markdown);
    // Fills `docs` as far as the file goes; true only when it holds both texts. A file that
    // exists but cannot be read or parsed is moved aside, so the next save keeps it.
    static bool load(LegalDocuments& docs);
    // False, with the reason logged, when the file could not be written or would pass its bound.
    static bool save(const LegalDocuments& docs);
    static bool clear();
};

} // namespace klarvis
