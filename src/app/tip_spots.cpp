#include "app/tip_spots.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace klarvis::tipspots {

const QString footJoin = QStringLiteral("  \u00B7  ");
const QMarginsF footPads(12, 3, 12, 3);

namespace {

// As script rounds: halves up.
qreal roundHalfUp(qreal v)
{
    return std::floor(v + 0.5);
}

// The longest start of `word` from `start` on that fits `width`, at least one character:
// `at[i]` is the width of its first i characters.
int fittingPiece(const QList<qreal>& at, int start, qreal width)
{
    const int rest = int(at.size()) - 1 - start;
    int lo = 1;
    int hi = rest - 1;
    int best = 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (at[start + mid] - at[start] <= width) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

qreal distance(const QRectF& a, const QRectF& b)
{
    const qreal dx = std::max({qreal(0), b.x() - (a.x() + a.width()), a.x() - (b.x() + b.width())});
    const qreal dy = std::max({qreal(0), b.y() - (a.y() + a.height()), a.y() - (b.y() + b.height())});
    return std::hypot(dx, dy);
}

// The candidates in the order given, each once.
std::vector<qreal> firstOccurrences(const std::vector<qreal>& values)
{
    std::vector<qreal> out;
    out.reserve(values.size());
    for (const qreal v : values) {
        if (std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    }
    return out;
}

// The indices into `sorted` of the values strictly between `low` and `high`, as [first, last).
std::pair<int, int> strictlyBetween(const std::vector<qreal>& sorted, qreal low, qreal high)
{
    const auto first = std::upper_bound(sorted.begin(), sorted.end(), low);
    const auto last = std::lower_bound(sorted.begin(), sorted.end(), high);
    return {int(first - sorted.begin()), int(std::max(first, last) - sorted.begin())};
}

// Whether the line after `previous` goes on with the sentence `previous` breaks off.
bool breaksInsideSentence(const QString& previous, const QString& next)
{
    const QString before = previous.trimmed();
    if (before.isEmpty() || QStringLiteral(".:;!?\u2026").contains(before.back()))
        return false;
    // An entry of its own: "Klick: …", "Doppelklick: …", "Aus = …", "• …".
    static const QRegularExpression entry(
        QStringLiteral(R"(^\s*(?:[\x{2022}\x{2013}-]\s|[^\s:=]+(?:\s+[^\s:=]+){0,2}\s*[:=](?:\s|$)))"));
    return !entry.match(next).hasMatch();
}

} // namespace

int lineCount(const QString& text, qreal width, const Measure& measure)
{
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        ++lines;
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString next = line.isEmpty() ? word : line + u' ' + word;
            if (measure.advance(next) <= width) {
                line = next;
                continue;
            }
            if (!line.isEmpty())
                ++lines;
            if (word.size() <= 1 || measure.advance(word) <= width) {
                line = word;
                continue;
            }
            // A word wider than the line fills lines of its own: measured once, each line takes
            // the longest piece that fits.
            const QList<qreal> at = measure.prefixes(word);
            int start = 0;
            while (word.size() - start > 1 && at[word.size()] - at[start] > width) {
                start += fittingPiece(at, start, width);
                ++lines;
            }
            line = word.mid(start);
        }
    }
    return lines;
}

qreal textHeight(const QString& text, qreal width, const Measure& measure)
{
    return lineCount(text, width - 1, measure) * measure.lineHeight;
}

QList<Size> sizesAt(const QString& text, const Measure& measure, const QMarginsF& pads, qreal least,
                    const QList<qreal>& widths)
{
    qreal whole = 0;
    for (const QString& line : text.split(u'\n'))
        whole = std::max(whole, measure.advance(line));
    whole = std::ceil(whole);
    QList<Size> sizes;
    for (const qreal width : widths) {
        const qreal textWidth = std::min(width, whole);
        if (std::any_of(sizes.begin(), sizes.end(), [textWidth](const Size& s) { return s.textWidth == textWidth; }))
            continue;
        // A few pixels to spare: a tip taller than its place would be turned to the other side of
        // its owner by the popup's own placement.
        sizes.append({textWidth, textWidth + pads.left() + pads.right(),
                      std::max(least, textHeight(text, textWidth, measure) + pads.top() + pads.bottom() + 4)});
    }
    return sizes;
}

bool meets(const QRectF& a, const QRectF& b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height()
        && b.y() < a.y() + a.height();
}

std::optional<Spot> freeSpot(const QRectF& bounds, const QList<QRectF>& obstacles, const QRectF& owner,
                             const QList<Size>& sizes, qreal gap)
{
    const qreal right = bounds.x() + bounds.width();
    const qreal bottom = bounds.y() + bounds.height();
    // What a tip keeps clear of: the obstacles and, so that it explains what stays in sight, its owner.
    QList<QRectF> blocks = obstacles;
    blocks.append(owner);
    std::optional<Spot> best;
    for (const Size& size : sizes) {
        const qreal w = size.width;
        const qreal h = size.height;
        if (w > bounds.width() || h > bounds.height())
            continue;
        std::vector<qreal> xs0 = {owner.x() + (owner.width() - w) / 2,
                                  owner.x() + owner.width() + gap,
                                  owner.x() - gap - w,
                                  owner.x(),
                                  owner.x() + owner.width() - w,
                                  bounds.x(),
                                  right - w};
        std::vector<qreal> ys0 = {owner.y() + (owner.height() - h) / 2, owner.y() + owner.height() + gap,
                                  owner.y() - gap - h, bounds.y(), bottom - h};
        for (const QRectF& o : obstacles) {
            xs0.push_back(o.x() + o.width() + gap);
            xs0.push_back(o.x() - gap - w);
            ys0.push_back(o.y() + o.height() + gap);
            ys0.push_back(o.y() - gap - h);
        }
        for (qreal& x : xs0)
            x = roundHalfUp(std::max(bounds.x(), std::min(right - w, x)));
        for (qreal& y : ys0)
            y = roundHalfUp(std::max(bounds.y(), std::min(bottom - h, y)));
        const std::vector<qreal> xs = firstOccurrences(xs0);
        const std::vector<qreal> ys = firstOccurrences(ys0);

        // Which candidates a block rules out, at once for all: a tip at (x, y), grown by half the
        // gap, meets a block where x and y lie strictly within the block grown by the tip and that
        // half gap. Counted over the sorted candidates with a table of differences.
        std::vector<qreal> sx = xs;
        std::vector<qreal> sy = ys;
        std::sort(sx.begin(), sx.end());
        std::sort(sy.begin(), sy.end());
        const int nx = int(sx.size());
        const int ny = int(sy.size());
        std::vector<int> covered((nx + 1) * (ny + 1), 0);
        const auto cell = [ny](int i, int j) { return i * (ny + 1) + j; };
        for (const QRectF& o : blocks) {
            const auto [x0, x1] = strictlyBetween(sx, o.x() - w - gap / 2, o.x() + o.width() + gap / 2);
            const auto [y0, y1] = strictlyBetween(sy, o.y() - h - gap / 2, o.y() + o.height() + gap / 2);
            if (x0 >= x1 || y0 >= y1)
                continue;
            ++covered[cell(x0, y0)];
            --covered[cell(x1, y0)];
            --covered[cell(x0, y1)];
            ++covered[cell(x1, y1)];
        }
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                covered[cell(i, j)] += (i > 0 ? covered[cell(i - 1, j)] : 0) + (j > 0 ? covered[cell(i, j - 1)] : 0)
                    - (i > 0 && j > 0 ? covered[cell(i - 1, j - 1)] : 0);
            }
        }
        const auto indexOf = [](const std::vector<qreal>& sorted, qreal v) {
            return int(std::lower_bound(sorted.begin(), sorted.end(), v) - sorted.begin());
        };
        for (const qreal x : xs) {
            const int i = indexOf(sx, x);
            for (const qreal y : ys) {
                const QRectF spot(x, y, w, h);
                const qreal d = distance(spot, owner);
                if (best && d >= best->distance)
                    continue;
                if (covered[cell(i, indexOf(sy, y))] > 0)
                    continue;
                best = Spot{spot, size.textWidth, d};
            }
        }
        // No later size can lie nearer than right at its owner.
        if (best && best->distance == 0)
            break;
    }
    return best;
}

QString joinedLines(const QString& text)
{
    QString joined;
    QString previous;
    bool blankBetween = false;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            blankBetween = true;
            continue;
        }
        if (!previous.isNull())
            joined += !blankBetween && breaksInsideSentence(previous, line) ? QStringLiteral(" ") : footJoin;
        joined += line;
        previous = line;
        blankBetween = false;
    }
    return joined;
}

QList<FootForm> footForms(const QString& text, int fontCount, const std::function<Measure(int)>& measure)
{
    const QString joined = joinedLines(text);
    QList<FootForm> forms;
    for (const QString& form : joined == text ? QStringList{text} : QStringList{text, joined}) {
        for (int i = 0; i < fontCount; ++i)
            forms.append({form, measure(i), i});
    }
    return forms;
}

std::optional<FootSpot> footSpot(const QRectF& area, const QList<QRectF>& obstacles, const QRectF& owner,
                                 const QList<FootForm>& forms, qreal gap, const FootHeight& height)
{
    const qreal textWidth = area.width() - footPads.left() - footPads.right();
    for (const FootForm& form : forms) {
        // The band keeps its whole width, whatever the text's: its lines are counted there.
        const qreal textH = height ? height(form, textWidth) : textHeight(form.text, textWidth, form.measure);
        const qreal bandHeight = textH + footPads.top() + footPads.bottom();
        const QRectF spot(area.x(), area.y() + area.height() - bandHeight, area.width(), bandHeight);
        const QRectF clear(spot.x(), spot.y() - gap / 2, spot.width(), spot.height() + gap / 2);
        if (spot.y() < area.y() || meets(clear, owner)
            || std::any_of(obstacles.begin(), obstacles.end(), [&clear](const QRectF& o) { return meets(clear, o); }))
            continue;
        return FootSpot{spot, textWidth, form.text, form.font};
    }
    return std::nullopt;
}

qreal FootHeights::at(const FootForm& form, const QFont& font, qreal width)
{
    Key key{form.text, font, width};
    const auto known = m_heights.constFind(key);
    if (known != m_heights.constEnd())
        return *known;
    // A few texts at a few widths each: a long run of tips at ever new sizes starts afresh.
    if (m_heights.size() >= 64)
        m_heights.clear();
    const qreal height = textHeight(form.text, width, form.measure);
    m_heights.insert(std::move(key), height);
    return height;
}

} // namespace klarvis::tipspots
