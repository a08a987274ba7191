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

void TipPlace::setOwner(QQuickItem* owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    emit ownerChanged();
    update();
}

QString TipPlace::text() const
{
    return m_text;
}

void TipPlace::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_sizesValid = false;
    emit textChanged();
    update();
}

QFont TipPlace::font() const
{
    return m_font;
}

void TipPlace::setFont(const QFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    m_sizesValid = false;
    emit fontChanged();
    update();
}

bool TipPlace::active() const
{
    return m_active;
}

void TipPlace::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    update();
}

QJSValue TipPlace::roomOf() const
{
    return m_roomOf;
}

void TipPlace::setRoomOf(const QJSValue& roomOf)
{
    m_roomOf = roomOf;
    emit roomOfChanged();
    update();
}

void TipPlace::setFrame(qreal left, qreal top, qreal right, qreal bottom, qreal leastHeight)
{
    const QMarginsF pads(left, top, right, bottom);
    if (m_pads == pads && m_leastHeight == leastHeight)
        return;
    m_pads = pads;
    m_leastHeight = leastHeight;
    m_sizesValid = false;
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

const QList<Size>& TipPlace::sizes()
{
    if (!m_sizesValid) {
        m_sizes = sizesAt(m_text, measureOf(m_font), m_pads, m_leastHeight, textWidths);
        m_sizesValid = true;
    }
    return m_sizes;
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

    const QPointF ownerAt = m_owner->mapToScene(QPointF(0, 0));
    const QRectF bounds = rectOf(room.property(QStringLiteral("bounds")).toVariant());
    if (const std::optional<Spot> near = tipspots::freeSpot(bounds, obstacles, *ownerRect, sizes(), tipGap)) {
        return QVariantMap{{QStringLiteral("x"), near->rect.x()},
                           {QStringLiteral("y"), near->rect.y()},
                           {QStringLiteral("width"), near->rect.width()},
                           {QStringLiteral("height"), near->rect.height()},
                           {QStringLiteral("textWidth"), near->textWidth},
                           {QStringLiteral("foot"), false},
                           {QStringLiteral("ownerX"), ownerAt.x()},
                           {QStringLiteral("ownerY"), ownerAt.y()}};
    }
    const QJSValue area = room.property(QStringLiteral("area"));
    if (area.isUndefined() || area.isNull())
        return none();
    // The help line tries the tip's own font, then smaller ones; its lines apart, then side by side.
    QList<QFont> fonts = {m_font};
    for (const int px : footPixelSizes) {
        QFont small;
        small.setFamilies(m_font.families());
        small.setPixelSize(px);
        fonts.append(small);
    }
    QList<FootForm> forms;
    for (int i = 0; i < fonts.size(); ++i)
        forms.append({m_text, measureOf(fonts[i]), i});
    const QString joined = tipspots::joinedLines(m_text);
    if (joined != m_text) {
        for (int i = 0; i < fonts.size(); ++i)
            forms.append({joined, measureOf(fonts[i]), i});
    }
    const std::optional<FootSpot> foot =
        tipspots::footSpot(rectOf(area.toVariant()), obstacles, *ownerRect, forms, tipGap);
    if (!foot)
        return none();
    return QVariantMap{{QStringLiteral("x"), foot->rect.x()},
                       {QStringLiteral("y"), foot->rect.y()},
                       {QStringLiteral("width"), foot->rect.width()},
                       {QStringLiteral("height"), foot->rect.height()},
                       {QStringLiteral("textWidth"), foot->textWidth},
                       {QStringLiteral("foot"), true},
                       {QStringLiteral("text"), foot->text},
                       {QStringLiteral("font"), QVariant::fromValue(fonts[foot->font])},
                       {QStringLiteral("leftPadding"), footPads.left()},
                       {QStringLiteral("rightPadding"), footPads.right()},
                       {QStringLiteral("topPadding"), footPads.top()},
                       {QStringLiteral("bottomPadding"), footPads.bottom()},
                       {QStringLiteral("ownerX"), ownerAt.x()},
                       {QStringLiteral("ownerY"), ownerAt.y()}};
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
    return QVariantMap{{QStringLiteral("x"), spot->rect.x()},          {QStringLiteral("y"), spot->rect.y()},
                       {QStringLiteral("width"), spot->rect.width()},  {QStringLiteral("height"), spot->rect.height()},
                       {QStringLiteral("textWidth"), spot->textWidth}, {QStringLiteral("distance"), spot->distance}};
}

QVariant TipPlace::footSpot(const QVariant& area, const QVariantList& obstacles, const QVariant& owner,
                            const QString& text, const QJSValue& fonts, qreal gap) const
{
    const int count = fonts.property(QStringLiteral("length")).toInt();
    QList<FootForm> forms;
    for (int i = 0; i < count; ++i)
        forms.append({text, scriptMeasure(fonts.property(i).property(QStringLiteral("metrics"))), i});
    const QString joined = joinedLines(text);
    if (joined != text) {
        for (int i = 0; i < count; ++i)
            forms.append({joined, scriptMeasure(fonts.property(i).property(QStringLiteral("metrics"))), i});
    }
    const std::optional<FootSpot> foot =
        tipspots::footSpot(rectOf(area), rectsOf(obstacles), rectOf(owner), forms, gap);
    if (!foot)
        return none();
    return QVariantMap{{QStringLiteral("x"), foot->rect.x()},
                       {QStringLiteral("y"), foot->rect.y()},
                       {QStringLiteral("width"), foot->rect.width()},
                       {QStringLiteral("height"), foot->rect.height()},
                       {QStringLiteral("textWidth"), foot->textWidth},
                       {QStringLiteral("foot"), true},
                       {QStringLiteral("text"), foot->text},
                       {QStringLiteral("font"),
                        fonts.property(foot->font).property(QStringLiteral("font")).toVariant()}};
}

QString TipPlace::joinedLines(const QString& text) const
{
    return tipspots::joinedLines(text);
}

} // namespace klarvis
