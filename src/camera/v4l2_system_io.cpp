/*
 * Finds the video device files and their by-id links in a folder and passes opens and control
 * calls on to the kernel. videoNodes builds its paths on the resolved folder, the form in which
 * byIdLinks stores its link targets, so a path from one can be looked up in the other. The ioctl
 * wrappers share xioctl, which turns -1 plus errno into a plain return value.
 */
#include "camera/v4l2_system_io.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace klarvis {

namespace {

// A signal can interrupt the call; it is then repeated, so callers never see EINTR.
int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r == -1 ? errno : 0;
}

} // namespace

V4l2SystemIo::V4l2SystemIo(const QString& deviceFolder)
{
    // Link targets resolve to canonical paths; the node paths must compare equal to them.
    const QString canonical = QFileInfo(deviceFolder).canonicalFilePath();
    // A folder that does not exist has an empty canonical path; the given one is kept then.
    m_deviceFolder = canonical.isEmpty() ? deviceFolder : canonical;
}

QStringList V4l2SystemIo::videoNodes() const
{
    static const QRegularExpression nodeName(QStringLiteral("^video(\\d+)$"));
    QList<std::pair<qulonglong, QString>> numbered;
    // Device files are not regular files, and QDir lists them only with QDir::System.
    const QStringList names = QDir(m_deviceFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = nodeName.match(name);
        bool ok = false;
        const qulonglong number = match.captured(1).toULongLong(&ok);
        if (match.hasMatch() && ok && !QFileInfo(m_deviceFolder + QLatin1Char('/') + name).isDir())
            numbered.append({number, name});
    }
    // Sorts by number first; as text, video10 would come before video2.
    std::sort(numbered.begin(), numbered.end());
    QStringList paths;
    for (const auto& entry : numbered)
        paths.append(m_deviceFolder + QLatin1Char('/') + entry.second);
    return paths;
}

QMap<QString, QString> V4l2SystemIo::byIdLinks() const
{
    QMap<QString, QString> links;
    const QDir dir(m_deviceFolder + QStringLiteral("/v4l/by-id"));
    const QFileInfoList entries = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink())
            continue;
        // A dangling link (its camera just went) resolves to nothing.
        const QString target = entry.canonicalFilePath();
        // Entries come sorted by name and the first link to a node wins, so the choice does not
        // depend on directory order.
        if (!target.isEmpty() && !links.contains(target))
            links.insert(target, entry.fileName());
    }
    return links;
}

int V4l2SystemIo::open(const QString& node) const
{
    // O_CLOEXEC keeps the descriptor out of programs that this process starts.
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    return fd >= 0 ? fd : -errno;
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
