#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace klarvis {

// A text for the screen kept as its untranslated source, so that it is translated in the
// language the interface speaks whenever it is shown, also after a switch: the catalogue context,
// the German source with %1, %2 … and its arguments. An argument is either finished text (a
// number, a name, words from outside) or a text of the same kind, translated in its turn.
class SourceText
{
public:
    SourceText() = default;
    // `source` marked for translation at the caller, e.g. with QT_TR_NOOP in a class's member.
    SourceText(const char* context, const char* source);

    SourceText arg(const QString& finished) const;
    SourceText arg(qint64 number) const;
    SourceText arg(const SourceText& translatable) const;

    bool isEmpty() const
    {
        return m_source.isEmpty();
    }
    // In the language the application's translators speak now.
    QString translated() const;
    // In the source language, with its arguments likewise: the log's language, whatever the
    // interface speaks.
    QString untranslated() const;
    // The same text with every finished argument passed through `clean`.
    SourceText withCleanedArguments(const std::function<QString(const QString&)>& clean) const;
    // As QML reads it: {context, source, args}, each argument a string or such a map. The QML
    // side translates it with js/SourceText.js.
    QVariantMap toMap() const;

    bool operator==(const SourceText& other) const = default;

private:
    QString m_context;
    QString m_source;
    QVariantList m_args;
};

} // namespace klarvis
