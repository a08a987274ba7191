#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <linux/videodev2.h>

namespace klarvis {

// The seam between the V4L2 layer and the kernel: the device files and the five ioctl calls
// it uses. The ioctl wrappers return 0 or the errno value. Implementations keep no state, so
// one instance serves several threads at once.
class V4l2Io
{
public:
    virtual ~V4l2Io() = default;

    // "/dev/videoN" paths, in ascending N.
    virtual QStringList videoNodes() const = 0;
    // Node path -> name of the /dev/v4l/by-id link that points to it. Identical cameras without
    // a serial number share one link name, and the link points at only one of them.
    virtual QMap<QString, QString> byIdLinks() const = 0;
    // A file descriptor, or the negated errno value (-EACCES, -EBUSY, -ENODEV, ...).
    virtual int open(const QString& node) const = 0;
    virtual void close(int fd) const = 0;

    virtual int querycap(int fd, v4l2_capability& cap) const = 0;
    virtual int queryctrl(int fd, v4l2_queryctrl& query) const = 0;
    virtual int querymenu(int fd, v4l2_querymenu& menu) const = 0;
    virtual int getControl(int fd, v4l2_control& control) const = 0;
    virtual int setControl(int fd, v4l2_control& control) const = 0;
};

} // namespace klarvis
