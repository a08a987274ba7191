#pragma once

#include "camera/v4l2_io.h"

namespace klarvis {

// The real device files and raw ioctl calls. The device folder is "/dev" unless a test gives a
// folder of its own that is laid out alike (videoN files, v4l/by-id links).
class V4l2SystemIo : public V4l2Io
{
public:
    explicit V4l2SystemIo(const QString& deviceFolder = QStringLiteral("/dev"));

    QStringList videoNodes() const override;
    QMap<QString, QString> byIdLinks() const override;
    int open(const QString& node) const override;
    void close(int fd) const override;

    int querycap(int fd, v4l2_capability& cap) const override;
    int queryctrl(int fd, v4l2_queryctrl& query) const override;
    int querymenu(int fd, v4l2_querymenu& menu) const override;
    int getControl(int fd, v4l2_control& control) const override;
    int setControl(int fd, v4l2_control& control) const override;

private:
    QString m_deviceFolder;
};

} // namespace klarvis
