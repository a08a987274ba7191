/*
 * Mirrors a controller's preset list as model rows and finds the row whose texts take the most
 * width. The source's change signal leads to take(), which compares the held list with the new
 * one, announces the difference as row changes or a reset, and marks the measured width stale. The
 * width is worked out only when widestRow() is read, from text widths cached per font. While QML
 * is still setting properties, m_complete is false: setSource() leaves the list alone and nothing
 * is measured until componentComplete().
 */
#include "app/focus_preset_rows.h"

#include <QFontMetricsF>
#include <QHash>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <map>

namespace klarvis {

namespace {

const QString kName = QStringLiteral("name");
const QString kFocusValue = QStringLiteral("focusValue");
const QString kHasMarkers = QStringLiteral("hasMarkers");

// Compares just the three values the roles show. Entries that differ in another key count as equal
// and are not announced, though take() still stores the new list.
bool sameEntry(const QVariant& a, const QVariant& b)
{
    const QVariantMap x = a.toMap();
    const QVariantMap y = b.toMap();
    return x.value(kName) == y.value(kName) && x.value(kFocusValue) == y.value(kFocusValue)
           && x.value(kHasMarkers) == y.value(kHasMarkers);
}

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

    // Each text is rounded up on its own, so a name of 40.2 and a value of 21.5 pixels count as 41
    // + 22 = 63, not as the 62 of their sum.
    qreal widthOf(const QString& text)
    {
        auto known = m_widths.constFind(text);
        if (known == m_widths.constEnd()) {
            // Emptied before the insertion, so that the iterator returned below points at an entry
            // that stays.
            if (m_widths.size() >= kMostTexts)
                m_widths.clear();
            known = m_widths.insert(text, std::ceil(m_metrics.horizontalAdvance(text)));
        }
        return *known;
    }

private:
    static constexpr qsizetype kMostTexts = 20000;

    // A map's entries stay where they are while others come, so the table of one font may be
    // held while another font's is added.
    static QHash<QString, qreal>& table(const QFont& font)
    {
        static std::map<QString, QHash<QString, qreal>> tables;
        return tables[font.key()];
    }

    QFontMetricsF m_metrics;
    QHash<QString, qreal>& m_widths;
};

} // namespace

// From [A, B, C, D] to [A, C, D] the head is 1 and the tail 2, which gives one removal at 1 and no
// insertion.
FocusPresetRows::Edit FocusPresetRows::listEdit(const QVariantList& from, const QVariantList& to)
{
    const int fromSize = int(from.size());
    const int toSize = int(to.size());
    int head = 0;
    while (head < fromSize && head < toSize && sameEntry(from.at(head), to.at(head)))
        ++head;
    // The tail may not reach back into the head, or equal entries would count twice: from [A, A]
    // to [A] the head takes 1, no tail is left, and the result is one removal at 1.
    int tail = 0;
    while (tail < fromSize - head && tail < toSize - head
           && sameEntry(from.at(fromSize - 1 - tail), to.at(toSize - 1 - tail)))
        ++tail;
    return {head, fromSize - head - tail, toSize - head - tail};
}

// 1234.5 gives "f=1235" and -2.5 gives "f=-2".
QString FocusPresetRows::valueText(double focusValue)
{
    // As the script's Math.round: halves go up.
    return QStringLiteral("f=") + QString::number(std::floor(focusValue + 0.5), 'f', 0);
}

FocusPresetRows::FocusPresetRows(QObject* parent)
    : QAbstractListModel(parent)
{
}

CollimationController* FocusPresetRows::source() const
{
    return m_source;
}

void FocusPresetRows::setSource(CollimationController* source)
{
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &CollimationController::focusPresetsChanged, this, &FocusPresetRows::take);
    emit sourceChanged();
    if (m_complete)
        take();
}

int FocusPresetRows::count() const
{
    return int(m_entries.size());
}

QFont FocusPresetRows::nameFont() const
{
    return m_nameFont;
}

void FocusPresetRows::setNameFont(const QFont& font)
{
    if (m_nameFont == font)
        return;
    m_nameFont = font;
    measureAgain();
}

QFont FocusPresetRows::valueFont() const
{
    return m_valueFont;
}

void FocusPresetRows::setValueFont(const QFont& font)
{
    if (m_valueFont == font)
        return;
    m_valueFont = font;
    measureAgain();
}

bool FocusPresetRows::withValue() const
{
    return m_withValue;
}

void FocusPresetRows::setWithValue(bool withValue)
{
    if (m_withValue == withValue)
        return;
    m_withValue = withValue;
    measureAgain();
}

int FocusPresetRows::widestRow() const
{
    // Measured when asked, once for any number of changed inputs.
    if (m_widestKnown || !m_complete)
        return m_widestRow;
    MeasuredTexts names(m_nameFont);
    MeasuredTexts values(m_valueFont);
    m_widestRow = -1;
    // Starts below zero so that a first row of zero width still wins over none; the strict
    // comparison below keeps the first of equal rows.
    qreal widest = -1;
    for (int row = 0; row < m_entries.size(); ++row) {
        const QVariantMap e = m_entries.at(row).toMap();
        qreal width = names.widthOf(e.value(kName).toString());
        if (m_withValue)
            width += values.widthOf(valueText(e.value(kFocusValue).toDouble()));
        if (width > widest) {
            m_widestRow = row;
            widest = width;
        }
    }
    m_widestKnown = true;
    return m_widestRow;
}

QVariantMap FocusPresetRows::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).toMap() : QVariantMap();
}

int FocusPresetRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FocusPresetRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const QVariantMap e = m_entries.at(index.row()).toMap();
    switch (role) {
    case NameRole:
        return e.value(kName);
    case FocusValueRole:
        return e.value(kFocusValue);
    case HasMarkersRole:
        return e.value(kHasMarkers);
    default:
        return {};
    }
}

QHash<int, QByteArray> FocusPresetRows::roleNames() const
{
    return {{NameRole, "name"}, {FocusValueRole, "focusValue"}, {HasMarkersRole, "hasMarkers"}};
}

void FocusPresetRows::take()
{
    emit aboutToChange();
    const QVariantList next = m_source ? m_source->focusPresets() : QVariantList();
    const int before = count();
    const Edit edit = listEdit(m_entries, next);
    // A single entry replaced or a run only added or removed keeps the other rows. From [A, B, C]
    // to [D, E] the edit removes 3 and inserts 2, so the model resets. Filling an empty list also
    // resets, but without replaced(), as no rows gave way.
    if (m_entries.isEmpty() || (edit.removed > 1 && edit.inserted > 1)) {
        beginResetModel();
        m_entries = next;
        endResetModel();
        if (before > 0)
            emit replaced();
    } else {
        // Rows that changed in place change; the rest of the edit removes or inserts rows.
        const int changed = std::min(edit.removed, edit.inserted);
        // With 2 removed and 1 inserted at row 3, row 3 changes in place and only row 4 is
        // announced as removed.
        if (edit.removed > changed) {
            beginRemoveRows({}, edit.at + changed, edit.at + edit.removed - 1);
            // The new list is stored between the begin and end calls, so that rowCount() matches
            // the announced rows once the view hears of the end. The rows changed in place are
            // reported after that, when their indexes are valid in the new list.
            m_entries = next;
            endRemoveRows();
        } else if (edit.inserted > changed) {
            beginInsertRows({}, edit.at + changed, edit.at + edit.inserted - 1);
            m_entries = next;
            endInsertRows();
        } else {
            m_entries = next;
        }
        if (changed > 0)
            emit dataChanged(index(edit.at), index(edit.at + changed - 1));
    }
    if (count() != before)
        emit countChanged();
    measureAgain();
}

void FocusPresetRows::measureAgain()
{
    m_widestKnown = false;
    // This signal also notifies for the fonts and withValue, so their setters stay silent during
    // the QML build; the take() in componentComplete() then notifies once for all of them.
    if (m_complete)
        emit widestRowChanged();
}

// The flag starts out true, so rows built in C++, where nobody calls this pair, work at once.
void FocusPresetRows::classBegin()
{
    m_complete = false;
}

void FocusPresetRows::componentComplete()
{
    m_complete = true;
    take();
}

} // namespace klarvis
