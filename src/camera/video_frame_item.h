#pragma once

#include <QImage>
#include <QQuickItem>

namespace klarvis {

// Shows the latest processed camera picture as a texture. GUI and render thread.
class VideoFrameItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit VideoFrameItem(QQuickItem* parent = nullptr);
};

} // namespace klarvis
