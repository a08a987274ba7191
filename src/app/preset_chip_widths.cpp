#include "app/preset_chip_widths.h"

#include <QFontMetricsF>
#include <QHash>
#include <QVariantMap>

#include <cmath>

namespace klarvis {

namespace {

// Whole pixels of texts already measured, per font: the strip is built anew at each opening of
// the page, and shaping every name again would cost that opening a few microseconds a preset. Kept
// for the run, a font's table is emptied once it holds more texts than a long list has.
class MeasuredTexts
{
public:
    explicit MeasuredTexts(const QFont& font)
        : m_metrics(font)
        , m_widths(table(font))
    {
    }

    qreal widthOf(const QString& text)
    {
        auto known = m_widths.constFind(text);
        if (known == m_widths.constEnd()) {
            if (m_widths.size() >= kMostTexts)
                m_widths.clear();
            known = m_widths.insert(text, std::ceil(m_metrics.horizontalAdvance(text)));
        }
        return *known;
    }

private:
    static constexpr qsizetype kMostTexts = 20000;

    static QHash<QString, qreal>& table(const QFont& font)
    {
        static QHash<QString, QHash<QString, qreal>> tables;
        return tables[font.key()];
    }

    QFontMetricsF m_metrics;
    QHash<QString, qreal>& m_widths;
};

} // namespace

PresetChipWidths::PresetChipWidths(QObject* parent)
    : QObject(parent)
{
}

QString PresetChipWidths::valueText(double focusValue)
{
    // As the script's Math.round: halves go up.
    return QStringLiteral("f=") + QString::number(std::floor(focusValue + 0.5), 'f', 0);
}

int PresetChipWidths::widestRow(const QVariantList& entries, const QFont& nameFont, const QFont& valueFont,
                                bool withValue) const
{
    MeasuredTexts names(nameFont);
    MeasuredTexts values(valueFont);
    int widest = -1;
    qreal widestWidth = -1;
    for (int row = 0; row < entries.size(); ++row) {
        const QVariantMap entry = entries.at(row).toMap();
        qreal width = names.widthOf(entry.value(QStringLiteral("name")).toString());
        if (withValue)
            width += values.widthOf(valueText(entry.value(QStringLiteral("focusValue")).toDouble()));
        if (width > widestWidth) {
            widest = row;
            widestWidth = width;
        }
    }
    return widest;
}

} // namespace klarvis
