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
    static QString cachePath();
    // Fills `docs` as far as the file goes; true only when it holds both texts. A file that
    // exists but cannot be read or parsed is moved aside, so the next save keeps it.
    static bool load(LegalDocuments& docs);
    static bool save(const LegalDocuments& docs);
    static bool clear();
};

} // namespace klarvis
