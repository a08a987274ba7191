#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace klarvis::tipspots {

// Where a tool tip can show, worked out over plain rects and text widths: the free place nearest
// its control, the help line along the window's foot, and how many lines a text takes. Pure
// functions, so a table reaches them without a window.

// How a text is measured in one font: the width of a string, the width of each start of a word
// (`prefixes(word)[i]` is the width of its first i characters, measured in one go), and the
// height of a line.
struct Measure
{
    std::function<qreal(const QString&)> advance;
    std::function<QList<qreal>(const QString&)> prefixes;
    qreal lineHeight = 0;
};

// One size a tip may take: its text's width and its frame's width and height.
struct Size
{
    qreal textWidth = 0;
    qreal width = 0;
    qreal height = 0;
};

struct Spot
{
    QRectF rect;
    qreal textWidth = 0;
    // How far it lies from its control.
    qreal distance = 0;
};

// The lines `text` takes at `width` when wrapped at word boundaries; a word wider than the line is
// broken anywhere, where its measured starts say it fills the line.
int lineCount(const QString& text, qreal width, const Measure& measure);

// The height of `text` wrapped at `width`, a pixel to spare: the tip lays its lines out a shade
// wider than measured, and each line at whole pixels.
qreal textHeight(const QString& text, qreal width, const Measure& measure);

// The sizes a tip of `text` may take at each of `widths` (a short text keeps its own width, and a
// width it does not reach is tried once), in a frame of `pads` no lower than `least`.
QList<Size> sizesAt(const QString& text, const Measure& measure, const QMarginsF& pads, qreal least,
                    const QList<qreal>& widths);

// Whether two rects overlap (touching is no overlap).
bool meets(const QRectF& a, const QRectF& b);

// Where a tip shows that lies over none of `obstacles` nor over its `owner`, within `bounds`, `gap`
// clear of each, as near to its owner as it can: for each of `sizes` (preferred first) the places
// beside, above and below the owner and along the obstacles' edges are tried; the nearest wins,
// and of equally near ones the size preferred, then the first tried. None where no size fits.
std::optional<Spot> freeSpot(const QRectF& bounds, const QList<QRectF>& obstacles, const QRectF& owner,
                             const QList<Size>& sizes, qreal gap);

// The help line's text where its lines stand side by side: a line that ends a sentence or an
// entry (its last sign a full stop, colon, question or exclamation mark, or the next line an entry
// of its own, "Klick: …", "Aus = …") is set apart by `footJoin`; a line that breaks inside a
// sentence goes on after a space.
extern const QString footJoin;
QString joinedLines(const QString& text);

// The help line: a band across the whole of `area` along its foot, its text in `pads`.
struct FootForm
{
    QString text;
    Measure measure;
    int font = 0; // which of the caller's fonts
};

struct FootSpot
{
    QRectF rect;
    qreal textWidth = 0;
    QString text;
    int font = 0;
};

extern const QMarginsF footPads;

// The help line's forms of `text` in each of `fontCount` fonts (`measure(i)` measures in the i-th):
// its lines apart in each font, then side by side in each.
QList<FootForm> footForms(const QString& text, int fontCount, const std::function<Measure(int)>& measure);

// The height of a form's text wrapped at a width.
using FootHeight = std::function<qreal(const FootForm& form, qreal textWidth)>;

// The help line's place for the first of `forms` at which it lies `gap` clear of every one of
// `obstacles` and of `owner`; none where it meets one in each. The texts' heights come from
// `height`, or are measured where none is given.
std::optional<FootSpot> footSpot(const QRectF& area, const QList<QRectF>& obstacles, const QRectF& owner,
                                 const QList<FootForm>& forms, qreal gap, const FootHeight& height = {});

// The heights of the help line's texts, each measured once for its text, font and width: the help
// line is placed anew each frame while a tip shows on it, at the same width until the window's
// changes. Keeps the last few dozen.
class FootHeights
{
public:
    // The height of `form`'s text, in `font` (the one its measure measures in), wrapped at `width`.
    qreal at(const FootForm& form, const QFont& font, qreal width);

private:
    struct Key
    {
        QString text;
        QFont font;
        qreal width = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.font, key.width);
    }

    QHash<Key, qreal> m_heights;
};

} // namespace klarvis::tipspots
