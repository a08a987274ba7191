#pragma once

#include <QFont>
#include <QObject>
#include <QVariantList>

namespace klarvis {

// Which chip of the focus-preset strip is the widest, found without building a chip for each
// preset: the strip takes its width from that one chip. Measured here, in one pass over the
// backend's list, so that a long list costs the strip's opening no script work per preset.
// GUI thread.
class PresetChipWidths : public QObject
{
    Q_OBJECT

public:
    explicit PresetChipWidths(QObject* parent = nullptr);

    // The row of `entries` (maps with "name" and "focusValue") whose chip is the widest: the one
    // whose name in `nameFont`, and its value text ("f=" and the rounded value) in `valueFont`
    // where `withValue`, take the most whole pixels, as a chip lays them out. The first of equal
    // rows; -1 for an empty list.
    Q_INVOKABLE int widestRow(const QVariantList& entries, const QFont& nameFont, const QFont& valueFont,
                              bool withValue) const;

    // A chip's value text for `focusValue`.
    static QString valueText(double focusValue);
};

} // namespace klarvis
