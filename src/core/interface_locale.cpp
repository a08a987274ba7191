#include "core/interface_locale.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace klarvis {

namespace {

// Texts of Qt's own dialogs that the Qt catalogues of the system leave out for some of our
// languages (there is no Italian one for the Quick dialogs, and the Spanish and French ones lack
// the file and colour dialogs). Listed here in Qt's contexts so that our catalogues carry them.
[[maybe_unused]] constexpr const char* kQtDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
    QT_TRANSLATE_NOOP("ColorDialog", "Color"),
    QT_TRANSLATE_NOOP("ColorInputs", "Hex"),
};

QString effectiveLanguage(const QString& language)
{
    if (language == QLatin1String("de") || QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(language)))
        return language;
    return QStringLiteral("de");
}

void installFromQt(QTranslator* translator, const QString& catalogue, const QString& language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(catalogue + QLatin1Char('_') + language, folder))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void InterfaceLocale::apply(const QString& language)
{
    QCoreApplication::removeTranslator(&m_qtBase);
    QCoreApplication::removeTranslator(&m_qtDeclarative);
    m_language = effectiveLanguage(language);
    // Qt's source texts are English, so German needs Qt's catalogues as much as the others.
    installFromQt(&m_qtBase, QStringLiteral("qtbase"), m_language);
    installFromQt(&m_qtDeclarative, QStringLiteral("qtdeclarative"), m_language);
    QLocale::setDefault(QLocale(m_language));
}

} // namespace klarvis
