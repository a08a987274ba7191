#include "camera/video_frame_item.h"

namespace klarvis {

VideoFrameItem::VideoFrameItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

} // namespace klarvis
