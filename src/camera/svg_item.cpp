#include "camera/svg_item.h"

namespace klarvis {

SvgItem::SvgItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void SvgItem::paint(QPainter*) {}

} // namespace klarvis
