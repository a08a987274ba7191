#include "app/tip_place.h"

#include <QFontMetricsF>
#include <QJSEngine>
#include <QQuickWindow>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace klarvis {

using namespace tipspots;

const QList<qreal> TipPlace::textWidths = {360, 300, 240, 200, 170, 150, 130, 480, 600, 720};
const QList<int> TipPlace::footPixelSizes = {11, 10};

namespace {

// How far a tip stays from what it keeps clear of.
constexpr qreal tipGap = 8;

// Script's null: no place.
QVariant none()
{
    return QVariant::fromValue(nullptr);
}

bool has(const QObject* object, const char* property)
{
    return object->metaObject()->indexOfProperty(property) >= 0;
}

// The item a popup shows in, or `object` itself where it is an item.
QQuickItem* itemOf(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item;
    if (!object)
        return nullptr;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    return content ? content->parentItem() : nullptr;
}

std::optional<QRectF> within(const QRectF& a, const std::optional<QRectF>& b)
{
    if (!b)
        return a;
    const QRectF r = a.intersected(*b);
    return r.width() > 0 && r.height() > 0 ? std::optional<QRectF>(r) : std::nullopt;
}

// Whether `item` takes presses itself: a button, box, slider or field, an editable text or a mouse
// area. A press catcher that fills the item holding it, beneath what that holds, is not one: no
// one aims at it.
bool takesPresses(QQuickItem* item)
{
    if (has(item, "preventStealing") && has(item, "acceptedButtons")) {
        QQuickItem* holder = item->parentItem();
        const bool fills = holder && item->x() == 0 && item->y() == 0 && item->width() == holder->width()
            && item->height() == holder->height();
        return item->property("acceptedButtons").toInt() != 0 && !(fills && holder->childItems().size() > 1);
    }
    // Buttons, boxes and spin boxes go down, sliders and scroll bars have a position.
    if (has(item, "pressed") && (has(item, "down") || has(item, "position")))
        return true;
    if (has(item, "cursorPosition") && has(item, "readOnly"))
        return !item->property("readOnly").toBool();
    return false;
}

QRectF rectOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QRectF || value.metaType().id() == QMetaType::QRect)
        return value.toRectF();
    const QVariantMap m = value.toMap();
    return QRectF(m.value(QStringLiteral("x")).toReal(), m.value(QStringLiteral("y")).toReal(),
                  m.value(QStringLiteral("width")).toReal(), m.value(QStringLiteral("height")).toReal());
}

QList<QRectF> rectsOf(const QVariantList& values)
{
    QList<QRectF> rects;
    for (const QVariant& v : values)
        rects.append(rectOf(v));
    return rects;
}

// Sets `field` to `value`; whether it changed.
template <class T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// A place as script reads it: its scene rect and its text's width.
QVariantMap placeMap(const QRectF& rect, qreal textWidth)
{
    return {{QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()},
            {QStringLiteral("textWidth"), textWidth}};
}

// The help line's place, its text in `font`.
QVariantMap footMap(const FootSpot& foot, const QVariant& font)
{
    QVariantMap m = placeMap(foot.rect, foot.textWidth);
    m.insert(QStringLiteral("foot"), true);
    m.insert(QStringLiteral("text"), foot.text);
    m.insert(QStringLiteral("font"), font);
    return m;
}

// A text's measure in a font given from script: `advanceWidth(text)`, `lineSpacing`, `height`.
Measure scriptMeasure(const QJSValue& metrics)
{
    const QJSValue advanceWidth = metrics.property(QStringLiteral("advanceWidth"));
    Measure m;
    m.advance = [metrics, advanceWidth](const QString& t) {
        return advanceWidth.callWithInstance(metrics, {t}).toNumber();
    };
    m.prefixes = [advance = m.advance](const QString& word) {
        QList<qreal> at;
        for (int i = 0; i <= word.size(); ++i)
            at.append(advance(word.left(i)));
        return at;
    };
    m.lineHeight = std::ceil(std::max(metrics.property(QStringLiteral("lineSpacing")).toNumber(),
                                      metrics.property(QStringLiteral("height")).toNumber()));
    return m;
}

} // namespace

TipPlace::TipPlace(QObject* parent)
    : QObject(parent)
    , m_spot(none())
{ }

QQuickItem* TipPlace::owner() const
{
    return m_owner;
}

void TipPlace::changed(void (TipPlace::*signal)(), bool remeasure)
{
    if (remeasure)
        m_measured = false;
    emit(this->*signal)();
    update();
}

void TipPlace::setOwner(QQuickItem* owner)
{
    if (m_owner != owner) {
        m_owner = owner;
        changed(&TipPlace::ownerChanged, false);
    }
}

QString TipPlace::text() const
{
    return m_text;
}

void TipPlace::setText(const QString& text)
{
    if (assign(m_text, text))
        changed(&TipPlace::textChanged, true);
}

QFont TipPlace::font() const
{
    return m_font;
}

void TipPlace::setFont(const QFont& font)
{
    if (assign(m_font, font))
        changed(&TipPlace::fontChanged, true);
}

bool TipPlace::active() const
{
    return m_active;
}

void TipPlace::setActive(bool active)
{
    if (assign(m_active, active))
        changed(&TipPlace::activeChanged, false);
}

QJSValue TipPlace::roomOf() const
{
    return m_roomOf;
}

void TipPlace::setRoomOf(const QJSValue& roomOf)
{
    m_roomOf = roomOf;
    changed(&TipPlace::roomOfChanged, false);
}

void TipPlace::setFrame(qreal left, qreal top, qreal right, qreal bottom, qreal leastHeight)
{
    const QMarginsF pads(left, top, right, bottom);
    if (m_pads == pads && m_leastHeight == leastHeight)
        return;
    m_pads = pads;
    m_leastHeight = leastHeight;
    m_measured = false;
    update();
}

QVariant TipPlace::spot() const
{
    return m_spot;
}

QString TipPlace::footJoin() const
{
    return tipspots::footJoin;
}

std::optional<QRectF> TipPlace::sceneRect(QObject* object, qreal grow)
{
    QQuickItem* item = itemOf(object);
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return std::nullopt;
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QRectF(at.x() - grow, at.y() - grow, item->width() + 2 * grow, item->height() + 2 * grow);
}

std::optional<QRectF> TipPlace::shownRect(QQuickItem* item)
{
    std::optional<QRectF> shown = sceneRect(item);
    for (QQuickItem* at = item ? item->parentItem() : nullptr; at && shown; at = at->parentItem()) {
        if (at->clip()) {
            const std::optional<QRectF> view = sceneRect(at);
            shown = view ? within(*shown, view) : std::nullopt;
        }
    }
    return shown;
}

QList<QRectF> TipPlace::controlRects(QQuickItem* root)
{
    QList<QRectF> rects;
    const auto visit = [&rects, root](const auto& self, QQuickItem* item, const std::optional<QRectF>& view) -> void {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.001)
            return;
        if (item != root && takesPresses(item)) {
            const std::optional<QRectF> r = sceneRect(item);
            const std::optional<QRectF> shown = r ? within(*r, view) : std::nullopt;
            if (shown)
                rects.append(*shown);
            return;
        }
        std::optional<QRectF> inner = view;
        if (item->clip()) {
            const std::optional<QRectF> r = sceneRect(item);
            inner = r ? within(*r, view) : std::nullopt;
            if (!inner)
                return;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            self(self, child, inner);
    };
    if (root)
        visit(visit, root, std::nullopt);
    return rects;
}

Measure TipPlace::measureOf(const QFont& font)
{
    // Of one text the same lines are measured at each width tried: each once.
    auto measured = std::make_shared<QHash<QString, qreal>>();
    const QFontMetricsF metrics(font);
    Measure m;
    m.advance = [metrics, measured](const QString& t) {
        const auto known = measured->constFind(t);
        if (known != measured->constEnd())
            return *known;
        const qreal width = metrics.horizontalAdvance(t);
        measured->insert(t, width);
        return width;
    };
    // Laid out once in one line, the word gives the width of each of its starts.
    m.prefixes = [font](const QString& word) {
        QTextLayout layout(word, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<qreal> at;
        at.reserve(word.size() + 1);
        for (int i = 0; i <= word.size(); ++i)
            at.append(line.isValid() ? line.cursorToX(i) : 0);
        return at;
    };
    m.lineHeight = std::ceil(std::max(metrics.lineSpacing(), metrics.height()));
    return m;
}

QList<QFont> TipPlace::footFonts(const QFont& font)
{
    QList<QFont> fonts = {font};
    for (const int px : footPixelSizes) {
        QFont small;
        small.setFamilies(font.families());
        small.setPixelSize(px);
        fonts.append(small);
    }
    return fonts;
}

void TipPlace::measure()
{
    if (m_measured)
        return;
    m_sizes = sizesAt(m_text, measureOf(m_font), m_pads, m_leastHeight, textWidths);
    m_footFonts = footFonts(m_font);
    m_footForms = footForms(m_text, int(m_footFonts.size()), [this](int i) { return measureOf(m_footFonts[i]); });
    m_measured = true;
}

QVariant TipPlace::place()
{
    if (!m_active || !m_owner || m_text.isEmpty() || !m_roomOf.isCallable())
        return none();
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        return none();
    const QJSValue room = m_roomOf.call({engine->toScriptValue(m_owner.data())});
    if (!room.isObject())
        return none();
    // The part of its owner in sight: one half scrolled out of its view leaves that room.
    const std::optional<QRectF> ownerRect = shownRect(m_owner);
    if (!ownerRect)
        return none();
    QList<QRectF> obstacles;
    const QJSValue items = room.property(QStringLiteral("obstacles"));
    const int count = items.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i) {
        const QJSValue entry = items.property(i);
        std::optional<QRectF> r;
        if (entry.isQObject())
            r = sceneRect(entry.toQObject());
        else if (entry.hasProperty(QStringLiteral("item")))
            r = sceneRect(entry.property(QStringLiteral("item")).toQObject(),
                          entry.property(QStringLiteral("grow")).toNumber());
        if (r)
            obstacles.append(*r);
    }
    const QJSValue roots = room.property(QStringLiteral("controlsOf"));
    const int rootCount = roots.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < rootCount; ++i)
        obstacles.append(controlRects(itemOf(roots.property(i).toQObject())));

    measure();
    const QPointF ownerAt = m_owner->mapToScene(QPointF(0, 0));
    const QRectF bounds = rectOf(room.property(QStringLiteral("bounds")).toVariant());
    QVariantMap spot;
    if (const std::optional<Spot> near = tipspots::freeSpot(bounds, obstacles, *ownerRect, m_sizes, tipGap)) {
        spot = placeMap(near->rect, near->textWidth);
        spot.insert(QStringLiteral("foot"), false);
    } else {
        const QJSValue area = room.property(QStringLiteral("area"));
        if (area.isUndefined() || area.isNull())
            return none();
        // The help line tries the tip's own font, then smaller ones; its lines apart, then side by
        // side. Each text is measured once at the line's width, not each frame.
        const std::optional<FootSpot> foot =
            tipspots::footSpot(rectOf(area.toVariant()), obstacles, *ownerRect, m_footForms, tipGap,
                               [this](const FootForm& form, qreal width) {
                                   return m_footHeights.at(form, m_footFonts[form.font], width);
                               });
        if (!foot)
            return none();
        spot = footMap(*foot, QVariant::fromValue(m_footFonts[foot->font]));
        spot.insert(QStringLiteral("leftPadding"), footPads.left());
        spot.insert(QStringLiteral("rightPadding"), footPads.right());
        spot.insert(QStringLiteral("topPadding"), footPads.top());
        spot.insert(QStringLiteral("bottomPadding"), footPads.bottom());
    }
    spot.insert(QStringLiteral("ownerX"), ownerAt.x());
    spot.insert(QStringLiteral("ownerY"), ownerAt.y());
    return spot;
}

void TipPlace::update()
{
    const bool shows = m_active && m_owner;
    followFrames(shows ? m_owner->window() : nullptr);
    const QVariant spot = place();
    if (spot == m_spot)
        return;
    m_spot = spot;
    emit spotChanged();
}

void TipPlace::followFrames(QQuickWindow* window)
{
    if (m_window == window)
        return;
    disconnect(m_frames);
    m_window = window;
    // After the frame's polish: the layout of the frame is done, and what moves the tip now
    // shows in the same frame.
    if (window)
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &TipPlace::update);
}

int TipPlace::lineCount(const QString& text, qreal width, const QJSValue& advance) const
{
    QJSValue metrics = qjsEngine(this) ? qjsEngine(this)->newObject() : QJSValue();
    metrics.setProperty(QStringLiteral("advanceWidth"), advance);
    return tipspots::lineCount(text, width, scriptMeasure(metrics));
}

QVariant TipPlace::freeSpot(const QVariant& bounds, const QVariantList& obstacles, const QVariant& owner,
                            const QVariantList& sizes, qreal gap) const
{
    QList<Size> sizeList;
    for (const QVariant& v : sizes) {
        const QVariantMap m = v.toMap();
        sizeList.append({m.value(QStringLiteral("textWidth")).toReal(), m.value(QStringLiteral("width")).toReal(),
                         m.value(QStringLiteral("height")).toReal()});
    }
    const std::optional<Spot> spot =
        tipspots::freeSpot(rectOf(bounds), rectsOf(obstacles), rectOf(owner), sizeList, gap);
    if (!spot)
        return none();
    QVariantMap m = placeMap(spot->rect, spot->textWidth);
    m.insert(QStringLiteral("distance"), spot->distance);
    return m;
}

QVariant TipPlace::footSpot(const QVariant& area, const QVariantList& obstacles, const QVariant& owner,
                            const QString& text, const QJSValue& fonts, qreal gap) const
{
    const QList<FootForm> forms = footForms(text, fonts.property(QStringLiteral("length")).toInt(), [&fonts](int i) {
        return scriptMeasure(fonts.property(i).property(QStringLiteral("metrics")));
    });
    const std::optional<FootSpot> foot =
        tipspots::footSpot(rectOf(area), rectsOf(obstacles), rectOf(owner), forms, gap);
    if (!foot)
        return none();
    return footMap(*foot, fonts.property(foot->font).property(QStringLiteral("font")).toVariant());
}

QString TipPlace::joinedLines(const QString& text) const
{
    return tipspots::joinedLines(text);
}

} // namespace klarvis
