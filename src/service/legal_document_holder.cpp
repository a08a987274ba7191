#include "service/legal_document_holder.h"

#include "service/legal_document_cache.h"
#include "service/service_text.h"

#include <QCoreApplication>
#include <QDebug>

namespace klarvis {

LegalDocumentHolder::LegalDocumentHolder(SupportApiClient* client, const ServerConfigData& config, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_apiBaseUrl(config.apiBaseUrl)
    , m_productCode(config.productCode)
{
    LegalDocuments cached;
    if (LegalDocumentCache::load(cached)) {
        // The versions stand in the viewer's header, as the service wrote them.
        m_eulaVersion = servicetext::forDisplay(cached.eulaVersion);
        // A file written before the texts were cleaned on receipt may still hold controls.
        m_eulaMarkdown = servicetext::withoutDirectionControls(cached.eulaMarkdown);
        m_privacyVersion = servicetext::forDisplay(cached.privacyVersion);
        m_privacyMarkdown = servicetext::withoutDirectionControls(cached.privacyMarkdown);
        qDebug().noquote() << "[LegalDoc] Cache geladen: EULA v" + m_eulaVersion + " + Datenschutz v"
                + m_privacyVersion;
    }
    connect(m_client, &SupportApiClient::legalDocumentFinished, this, &LegalDocumentHolder::onDocument);
}

namespace {

QString versionOrDefault(const QString& known)
{
    return known.isEmpty() ? QStringLiteral("1.0") : known;
}

} // namespace

QString LegalDocumentHolder::effectiveEulaVersion() const
{
    return versionOrDefault(m_eulaVersion);
}

QString LegalDocumentHolder::effectivePrivacyVersion() const
{
    return versionOrDefault(m_privacyVersion);
}

QString LegalDocumentHolder::effectiveEulaUrl() const
{
    return m_apiBaseUrl + QStringLiteral("/api/license/legal/eula?product=") + m_productCode;
}

QString LegalDocumentHolder::effectivePrivacyUrl() const
{
    return m_apiBaseUrl + QStringLiteral("/api/license/legal/privacy?product=") + m_productCode;
}

void LegalDocumentHolder::fetchLegalDocuments()
{
    if (m_pendingReplies > 0)
        return;
    m_pendingReplies = 2;
    m_fetchFailed = false;
    m_error.clear();
    emit legalDocsChanged();
    m_client->getLegalDocument(QStringLiteral("eula"), effectiveEulaUrl());
    m_client->getLegalDocument(QStringLiteral("privacy"), effectivePrivacyUrl());
}

void LegalDocumentHolder::onDocument(bool success, const QString& kind, const SupportApiClient::LegalDocument& doc,
                                     const QString& reason)
{
    if (m_pendingReplies <= 0)
        return; // not asked for by this holder
    const bool eula = kind == QLatin1String("eula");
    if (!eula && kind != QLatin1String("privacy"))
        return;
    --m_pendingReplies;

    QString error = reason;
    // Direction overrides and control characters would reorder or break the text on screen; the
    // cache keeps the text as it is shown.
    const QString markdown = success ? servicetext::withoutDirectionControls(doc.contentMarkdown) : QString();
    // Only a text that fits the cache is taken: one that cannot be stored would be fetched
    // again at every start and never be there offline.
    if (success) {
        const qint64 stored = LegalDocumentCache::storedSize(markdown);
        if (stored > LegalDocumentCache::kMaxTextBytes) {
            success = false;
            error = QStringLiteral("Text zu gro\u00df: %1 Bytes, h\u00f6chstens %2")
                        .arg(stored)
                        .arg(LegalDocumentCache::kMaxTextBytes);
        }
    }

    if (success) {
        // A version belongs to its text; a reply without one leaves the one known.
        (eula ? m_eulaMarkdown : m_privacyMarkdown) = markdown;
        QString& version = eula ? m_eulaVersion : m_privacyVersion;
        const QString shownVersion = servicetext::forDisplay(doc.version);
        if (!shownVersion.isEmpty())
            version = shownVersion;
    } else {
        // The texts shown before stay: an old text beats none.
        qWarning().noquote() << "[LegalDoc] Fehler bei" << kind + QLatin1Char(':') << error;
        m_fetchFailed = true;
        // A proxy that refused the sign-in is named: a retry alone will not help.
        m_error = error == SupportApiClient::proxySignInRefusedText()
            ? error
            : QCoreApplication::translate("ServerError",
                                          "Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.");
    }

    if (m_pendingReplies == 0 && !m_fetchFailed && legalDocsReady()) {
        LegalDocuments docs;
        docs.eulaVersion = effectiveEulaVersion();
        docs.eulaMarkdown = m_eulaMarkdown;
        docs.privacyVersion = effectivePrivacyVersion();
        docs.privacyMarkdown = m_privacyMarkdown;
        docs.fetchedAt = QDateTime::currentDateTimeUtc();
        const bool saved = LegalDocumentCache::save(docs);
        emit legalDocsChanged();
        if (!saved)
            emit saveFailed();
        return;
    }
    emit legalDocsChanged();
}

} // namespace klarvis
