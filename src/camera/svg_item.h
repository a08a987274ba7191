#pragma once

#include <QQuickPaintedItem>

namespace klarvis {

// Draws an SVG resource at the item's size. GUI thread.
class SvgItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit SvgItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};

} // namespace klarvis
