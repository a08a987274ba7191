#pragma once

#include <QQuickPaintedItem>
#include <QSvgRenderer>

namespace klarvis {

// Draws an SVG file scaled to fit the item, aspect ratio kept. GUI thread.
class SvgItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SvgItem(QQuickItem* parent = nullptr);

    QString source() const
    {
        return m_source;
    }
    void setSource(const QString& source);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();

private:
    QString m_source;
    QSvgRenderer m_renderer;
};

} // namespace klarvis
