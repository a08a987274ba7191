#pragma once

#include <QString>
#include <QTranslator>

namespace klarvis {

// Qt's share of the interface language: the catalogues of Qt's own dialogs (file, folder and
// colour dialogs, their standard buttons) and the default locale that Qt formats dates and sizes
// with. A language without a catalogue of ours counts as German, as the texts do. GUI thread.
class InterfaceLocale
{
public:
    // Removes what an earlier call installed, then installs Qt's catalogues of `language` that
    // exist on this system and makes its locale the default.
    void apply(const QString& language);

    // The language in effect after the last `apply` (empty before the first).
    QString language() const
    {
        return m_language;
    }

private:
    QTranslator m_qtBase;
    QTranslator m_qtDeclarative;
    QString m_language;
};

} // namespace klarvis
