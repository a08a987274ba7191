#pragma once

#include "core/qml_singleton.h"
#include "core/server_config.h"
#include "service/support_api_client.h"

#include <QObject>
#include <QString>

namespace klarvis {

// What QML sees as LegalDocs: the terms of use and the privacy statement with their versions,
// from the cache file and, on request, from the service. GUI thread.
class LegalDocumentHolder : public QObject, public QmlSingleton<LegalDocumentHolder>
{
    Q_OBJECT
    // "1.0" while no version is known.
    Q_PROPERTY(QString eulaVersion READ effectiveEulaVersion NOTIFY legalDocsChanged)
    Q_PROPERTY(QString eulaMarkdown READ eulaMarkdown NOTIFY legalDocsChanged)
    Q_PROPERTY(QString privacyVersion READ effectivePrivacyVersion NOTIFY legalDocsChanged)
    Q_PROPERTY(QString privacyMarkdown READ privacyMarkdown NOTIFY legalDocsChanged)
    Q_PROPERTY(bool legalDocsLoading READ legalDocsLoading NOTIFY legalDocsChanged)
    Q_PROPERTY(bool legalDocsReady READ legalDocsReady NOTIFY legalDocsChanged)
    Q_PROPERTY(QString legalDocsError READ legalDocsError NOTIFY legalDocsChanged)

public:
    LegalDocumentHolder(SupportApiClient* client, const ServerConfigData& config, QObject* parent = nullptr);

    QString effectiveEulaVersion() const;
    QString eulaMarkdown() const
    {
        return m_eulaMarkdown;
    }
    QString effectivePrivacyVersion() const;
    QString privacyMarkdown() const
    {
        return m_privacyMarkdown;
    }
    bool legalDocsLoading() const
    {
        return m_pendingReplies > 0;
    }
    bool legalDocsReady() const
    {
        return !m_eulaMarkdown.isEmpty() && !m_privacyMarkdown.isEmpty();
    }
    QString legalDocsError() const
    {
        return m_error;
    }

    QString effectiveEulaUrl() const;
    QString effectivePrivacyUrl() const;

    // Fetches both documents; the texts shown stay until newer ones arrive. Ignored while a
    // fetch is under way.
    Q_INVOKABLE void fetchLegalDocuments();

signals:
    void legalDocsChanged();
    // The texts arrived but the cache file could not be written; they stay shown for this run.
    void saveFailed();

private:
    void onDocument(bool success, const QString& kind, const SupportApiClient::LegalDocument& doc,
                    const QString& error);

    SupportApiClient* m_client;
    QString m_apiBaseUrl;
    QString m_productCode;
    // The versions known from the cache or a reply; empty while none is.
    QString m_eulaVersion;
    QString m_eulaMarkdown;
    QString m_privacyVersion;
    QString m_privacyMarkdown;
    QString m_error;
    int m_pendingReplies = 0;
    bool m_fetchFailed = false;
};

} // namespace klarvis
