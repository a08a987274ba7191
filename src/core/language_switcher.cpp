#include "core/language_switcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <QTranslator>

namespace klarvis {

LanguageSwitcher::LanguageSwitcher(QQmlEngine* engine, QTranslator* startupTranslator, const QString& language)
    : m_engine(engine)
    , m_startupTranslator(startupTranslator)
{
    m_interfaceLocale.apply(language);
}

void LanguageSwitcher::loadTranslator(const QString& language)
{
    if (m_startupTranslator) {
        QCoreApplication::removeTranslator(m_startupTranslator);
        m_startupTranslator = nullptr;
    }
    dropEngineCatalogues();
    QCoreApplication::removeTranslator(&m_translator);
    if (language != QLatin1String("de") && m_translator.load(QStringLiteral(":/i18n/%1.qm").arg(language)))
        QCoreApplication::installTranslator(&m_translator);
    m_interfaceLocale.apply(language);
}

void LanguageSwitcher::dropEngineCatalogues()
{
    // A QQmlApplicationEngine installs Qt's catalogue of the default locale, as its child, at its
    // first load and keeps it. After a switch it would still answer every text of Qt's that the
    // new language's catalogues leave out: all of them in English, whose catalogue is empty, so
    // the standard buttons of Qt's file and folder dialogs would keep the start language.
    if (!m_engine)
        return;
    for (QTranslator* translator : m_engine->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        QCoreApplication::removeTranslator(translator);
}

void LanguageSwitcher::apply(const QString& language)
{
    loadTranslator(language);
    qInfo() << "[Settings] Uebersetzer umgestellt auf" << language
            << "— QML-Engine vorhanden:" << (m_engine != nullptr);
    if (m_engine)
        m_engine->retranslate();
}

} // namespace klarvis
