/*
 * Keeps a screen text as a pattern with its arguments and makes a string of it when asked. A
 * nested text is stored among the arguments as the map its own toMap gives. translated and
 * untranslated both hand that map to mapText, which picks the pattern and lets filledIn fill it;
 * argumentText leads back to mapText for a nested map, so one language holds down the whole tree.
 */
#include "core/source_text.h"

#include <QCoreApplication>

namespace klarvis {

namespace {

enum class Language { Interface, Source };

// Declared ahead because filledIn, mapText and argumentText call one another in a circle.
QString argumentText(const QVariant& argument, Language language);

// Every %1 … %99 replaced in one pass, so an argument that itself holds "%2" stays as it is.
QString filledIn(const QString& text, const QVariantList& args, Language language)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            // Takes at most two digits: "%123" is read as number 12, and the 3 follows as plain
            // text.
            while (end < text.size() && end < i + 3 && text.at(end).isDigit())
                number = number * 10 + text.at(end++).digitValue();
            // "%0" or a number beyond the arguments stays in the text as written: with one
            // argument, "%10" is not read as "%1" and a 0.
            if (number >= 1 && number <= args.size()) {
                result += argumentText(args.at(number - 1), language);
                // Stops on the last digit, as the loop's own step moves past it: for "%12" at 4,
                // end is 7 and i becomes 6.
                i = end - 1;
                continue;
            }
        }
        result += ch;
    }
    return result;
}

QString mapText(const QVariantMap& map, Language language)
{
    const QString context = map.value(QStringLiteral("context")).toString();
    const QString source = map.value(QStringLiteral("source")).toString();
    // Context and source must match the catalogue entry exactly; without an entry, translate gives
    // the source back.
    const QString text = language == Language::Source
        ? source
        : QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    return filledIn(text, map.value(QStringLiteral("args")).toList(), language);
}

QString argumentText(const QVariant& argument, Language language)
{
    if (argument.typeId() == QMetaType::QVariantMap)
        return mapText(argument.toMap(), language);
    return argument.toString();
}

QVariant cleanedArgument(const QVariant& argument, const std::function<QString(const QString&)>& clean)
{
    if (argument.typeId() != QMetaType::QVariantMap)
        return clean(argument.toString());
    QVariantMap map = argument.toMap();
    QVariantList args = map.value(QStringLiteral("args")).toList();
    // Cleans at every depth but leaves context and source alone, since the translation is looked
    // up by them.
    for (QVariant& nested : args)
        nested = cleanedArgument(nested, clean);
    map.insert(QStringLiteral("args"), args);
    return map;
}

} // namespace

SourceText::SourceText(const char* context, const char* source)
    : m_context(QString::fromUtf8(context))
    , m_source(QString::fromUtf8(source))
{ }

SourceText SourceText::arg(const QString& finished) const
{
    SourceText text = *this;
    text.m_args.append(finished);
    return text;
}

SourceText SourceText::arg(qint64 number) const
{
    // QString::number ignores the locale, so 1234567 gets no group separators.
    return arg(QString::number(number));
}

SourceText SourceText::arg(const SourceText& translatable) const
{
    SourceText text = *this;
    text.m_args.append(translatable.toMap());
    return text;
}

QString SourceText::translated() const
{
    return isEmpty() ? QString() : mapText(toMap(), Language::Interface);
}

QString SourceText::untranslated() const
{
    return isEmpty() ? QString() : mapText(toMap(), Language::Source);
}

SourceText SourceText::withCleanedArguments(const std::function<QString(const QString&)>& clean) const
{
    SourceText text = *this;
    for (QVariant& argument : text.m_args)
        argument = cleanedArgument(argument, clean);
    return text;
}

QVariantMap SourceText::toMap() const
{
    if (isEmpty())
        return {};
    return {{QStringLiteral("context"), m_context},
            {QStringLiteral("source"), m_source},
            {QStringLiteral("args"), m_args}};
}

} // namespace klarvis
