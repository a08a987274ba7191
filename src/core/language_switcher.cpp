#include "core/language_switcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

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
    QCoreApplication::removeTranslator(&m_translator);
    if (language != QLatin1String("de") && m_translator.load(QStringLiteral(":/i18n/%1.qm").arg(language)))
        QCoreApplication::installTranslator(&m_translator);
    m_interfaceLocale.apply(language);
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
