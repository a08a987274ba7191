/*
 * Loads an SVG into a renderer when the source changes and paints it centred in the item, the free
 * space split evenly on both sides.
 */
#include "camera/svg_item.h"

#include <QPainter>

namespace klarvis {

SvgItem::SvgItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{ }

void SvgItem::setSource(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // "qrc:/a.svg" names the resource ":/a.svg".
    const QString path = source.startsWith(QLatin1String("qrc:")) ? source.mid(3) : source;
    m_renderer.load(path);
    update();
    emit sourceChanged();
}

void SvgItem::paint(QPainter* painter)
{
    if (!m_renderer.isValid())
        return;
    const QSize defaultSize = m_renderer.defaultSize();
    if (defaultSize.width() < 1 || defaultSize.height() < 1)
        return;
    // A 24x24 picture in a 100x60 item becomes 60x60 and is drawn from x = 20, y = 0.
    const QSizeF size = QSizeF(defaultSize).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    m_renderer.render(painter,
                      QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                             size.height()));
}

} // namespace klarvis
