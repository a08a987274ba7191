#include "camera/v4l2_system_io.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace klarvis {

namespace {

int nodeNumber(const QString& name)
{
    return name.mid(int(qstrlen("video"))).toInt();
}

int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r == -1 ? errno : 0;
}

} // namespace

QStringList V4l2SystemIo::videoNodes() const
{
    QStringList names = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) {
                    bool ok = false;
                    n.mid(5).toInt(&ok);
                    return !ok;
                }),
                names.end());
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return nodeNumber(a) < nodeNumber(b); });
    QStringList paths;
    for (const QString& n : names)
        paths.append(QStringLiteral("/dev/") + n);
    return paths;
}

QMap<QString, QString> V4l2SystemIo::byIdLinks() const
{
    QMap<QString, QString> links;
    const QDir dir(QStringLiteral("/dev/v4l/by-id"));
    const QFileInfoList entries = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink())
            continue;
        const QString target = entry.canonicalFilePath();
        if (!target.isEmpty() && !links.contains(target))
            links.insert(target, entry.fileName());
    }
    return links;
}

int V4l2SystemIo::open(const QString& node) const
{
    return ::open(QFile::encodeName(node).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

void V4l2SystemIo::close(int fd) const
{
    ::close(fd);
}

int V4l2SystemIo::querycap(int fd, v4l2_capability& cap) const
{
    return xioctl(fd, VIDIOC_QUERYCAP, &cap);
}

int V4l2SystemIo::queryctrl(int fd, v4l2_queryctrl& query) const
{
    return xioctl(fd, VIDIOC_QUERYCTRL, &query);
}

int V4l2SystemIo::querymenu(int fd, v4l2_querymenu& menu) const
{
    return xioctl(fd, VIDIOC_QUERYMENU, &menu);
}

int V4l2SystemIo::getControl(int fd, v4l2_control& control) const
{
    return xioctl(fd, VIDIOC_G_CTRL, &control);
}

int V4l2SystemIo::setControl(int fd, v4l2_control& control) const
{
    return xioctl(fd, VIDIOC_S_CTRL, &control);
}

} // namespace klarvis
