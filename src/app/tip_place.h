#pragma once

#include "app/tip_spots.h"

#include <QFont>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <optional>

namespace klarvis {

// Where one tool tip shows while it is up: near its owner where it covers no control, else on the
// help line at the window's foot. The window's room is asked for once when the tip comes up or its
// text changes and once per frame while it shows, after the frame's layout is done: a window whose
// layout changes many times before a frame (a resize step, a drawer laid out anew) places the tip
// once for it. The tip's sizes are measured once per text, the help line's once per text, font and
// width; the controls' places are read from the items in C++. GUI thread.
class TipPlace : public QObject
{
    Q_OBJECT
    // The control the tip belongs to (the tip's parent item).
    Q_PROPERTY(QQuickItem* owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Whether the tip shows; a hidden tip is not placed.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // `roomOf(owner)`: { bounds, area, obstacles, controlsOf } or null for the style's own place.
    // `bounds` (a rect) is where a tip near its owner may lie, `area` (a rect, optional) the window's
    // content whose foot holds the help line, `obstacles` the items and popups (or { item, grow })
    // whose scene rects it keeps clear of, `controlsOf` the items whose controls it keeps clear of.
    Q_PROPERTY(QJSValue roomOf READ roomOf WRITE setRoomOf NOTIFY roomOfChanged)
    // null, or the place: scene `x`, `y`, `width`, `height`, `textWidth`, the owner's scene
    // `ownerX` and `ownerY`; on the help line also `foot` true, its `text`, `font` and paddings
    // (`leftPadding`, `rightPadding`, `topPadding`, `bottomPadding`).
    Q_PROPERTY(QVariant spot READ spot NOTIFY spotChanged)
    Q_PROPERTY(QString footJoin READ footJoin CONSTANT)

public:
    explicit TipPlace(QObject* parent = nullptr);

    QQuickItem* owner() const;
    void setOwner(QQuickItem* owner);
    QString text() const;
    void setText(const QString& text);
    QFont font() const;
    void setFont(const QFont& font);
    bool active() const;
    void setActive(bool active);
    QJSValue roomOf() const;
    void setRoomOf(const QJSValue& roomOf);
    // The tip's frame as its style draws it around its text, and its lowest height.
    Q_INVOKABLE void setFrame(qreal left, qreal top, qreal right, qreal bottom, qreal leastHeight);
    QVariant spot() const;
    QString footJoin() const;

    // The text widths a tip tries, in this order of preference: the readable width, then narrower
    // ones (more lines, the narrowest still a few words a line), and last a long line or two for a
    // low room, such as the empty part of the top bar.
    static const QList<qreal> textWidths;
    // The help line's font sizes below the tip's own, the status line's first.
    static const QList<int> footPixelSizes;

    // The scene rect of `item` (an item or a popup) `grow` px larger on every side; none for one
    // not shown.
    static std::optional<QRectF> sceneRect(QObject* item, qreal grow = 0);
    // The part of `item` in sight: within every view that clips it.
    static std::optional<QRectF> shownRect(QQuickItem* item);
    // The parts in sight of the controls shown under `root` that take presses (buttons, boxes,
    // sliders, editable texts, mouse areas), not a press catcher that fills what holds it beneath
    // what that holds.
    static QList<QRectF> controlRects(QQuickItem* root);
    // How a text is measured in `font`.
    static tipspots::Measure measureOf(const QFont& font);
    // The help line's fonts for a tip in `font`: that one, then the smaller footPixelSizes.
    static QList<QFont> footFonts(const QFont& font);

    // The pure steps over plain values, for the tests: rects as Qt.rect or { x, y, width, height },
    // sizes as { textWidth, width, height }, `advance(text)` a text's width, `fonts` a list of
    // { metrics: { advanceWidth(text), lineSpacing, height }, font }.
    Q_INVOKABLE int lineCount(const QString& text, qreal width, const QJSValue& advance) const;
    Q_INVOKABLE QVariant freeSpot(const QVariant& bounds, const QVariantList& obstacles, const QVariant& owner,
                                  const QVariantList& sizes, qreal gap) const;
    Q_INVOKABLE QVariant footSpot(const QVariant& area, const QVariantList& obstacles, const QVariant& owner,
                                  const QString& text, const QJSValue& fonts, qreal gap) const;
    Q_INVOKABLE QString joinedLines(const QString& text) const;

signals:
    void ownerChanged();
    void textChanged();
    void fontChanged();
    void activeChanged();
    void roomOfChanged();
    void spotChanged();

private:
    // Places the tip anew where it shows, and follows its window's frames while it does.
    void update();
    QVariant place();
    // Says `signal` and places the tip anew; its text measured anew where `remeasure`.
    void changed(void (TipPlace::*signal)(), bool remeasure);
    // Measures the text for its sizes and its help line, once for it.
    void measure();
    void followFrames(QQuickWindow* window);

    QPointer<QQuickItem> m_owner;
    QString m_text;
    QFont m_font;
    bool m_active = false;
    QJSValue m_roomOf;
    QMarginsF m_pads;
    qreal m_leastHeight = 0;
    QVariant m_spot;
    // The text measured once for it: its sizes, its help line's fonts and forms, and the heights
    // of those forms at the line's widths.
    bool m_measured = false;
    QList<tipspots::Size> m_sizes;
    QList<QFont> m_footFonts;
    QList<tipspots::FootForm> m_footForms;
    tipspots::FootHeights m_footHeights;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
};

} // namespace klarvis
