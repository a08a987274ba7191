/*
 * Stateless helpers that turn an errno, a mode, a link count or a path into text; only linkText
 * looks at the disk, to read the link's target.
 */
#include "core/file_texts.h"

#include <QFileInfo>

#include <cstring>

namespace klarvis::datafile {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("Ordner statt Datei");
    return QStringLiteral("keine gewoehnliche Datei");
}

QString linkText(const QString& path)
{
    return QStringLiteral("Verknuepfung auf \"%1\"").arg(QFileInfo(path).symLinkTarget());
}

QString namesText(nlink_t names)
{
    // The width of nlink_t differs between platforms, so it is widened before arg picks an
    // overload.
    return QStringLiteral("Datei mit %1 Namen").arg(qulonglong(names));
}

QString quotedPath(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace klarvis::datafile
