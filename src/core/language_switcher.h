#pragma once

#include "core/interface_locale.h"

#include <QString>
#include <QTranslator>

class QQmlEngine;

namespace klarvis {

// The interface language while the program runs: our catalogue, Qt's own catalogues and default
// locale, and the QML engine that re-reads every qsTr after a switch. GUI thread.
class LanguageSwitcher
{
public:
    // `startupTranslator` is our catalogue that the start-up installed before the engine loaded;
    // the first switch takes it out, as this class installs its own from then on. Qt's share
    // follows `language` at once, so Qt's dialogs and dates speak it from the start.
    LanguageSwitcher(QQmlEngine* engine, QTranslator* startupTranslator, const QString& language);

    void apply(const QString& language);

    // The language Qt's share follows (German for one without a catalogue of ours).
    QString language() const
    {
        return m_interfaceLocale.language();
    }

private:
    void loadTranslator(const QString& language);
    // Takes out the catalogues of Qt's that the engine installed on its own: Qt's share of the
    // language is `m_interfaceLocale`'s alone.
    void dropEngineCatalogues();

    QTranslator m_translator;
    QQmlEngine* m_engine = nullptr;
    QTranslator* m_startupTranslator = nullptr;
    InterfaceLocale m_interfaceLocale;
};

} // namespace klarvis
