#include "collimation/screenshot_writer.h"

#include "core/json_data_file.h"
#include "settings/appsettings.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>

namespace klarvis {

namespace {

constexpr int kMaxNameNumber = 99;

// A folder chosen in a QML dialog may arrive as a file URL.
QString localFolder(const QString& pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(pathOrUrl).toLocalFile();
    return pathOrUrl;
}

} // namespace

ScreenshotWriter::ScreenshotWriter(const AppSettings& settings)
    : m_settings(settings)
{ }

QString ScreenshotWriter::nextFilePath() const
{
    const QString folder = localFolder(m_settings.screenshotPath);
    if (folder.isEmpty()) {
        qInfo() << "Screenshot: kein Zielordner gesetzt";
        return {};
    }
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        qWarning() << "Screenshot: Zielordner konnte nicht erzeugt werden:" << folder;
        return {};
    }
    // Whatever lies at the name already (a folder, a link, an earlier shot) stays: the shot takes
    // the next free name beside it instead of being lost or replacing it.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    const QString base = dir.filePath(QStringLiteral("klarvis_%1").arg(stamp));
    for (int number = 0; number <= kMaxNameNumber; ++number) {
        const QString path =
            number == 0 ? base + QStringLiteral(".png") : QStringLiteral("%1_%2.png").arg(base).arg(number);
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
            return path;
    }
    qWarning() << "Screenshot: kein freier Dateiname:" << base + QStringLiteral(".png");
    return {};
}

QString ScreenshotWriter::save(const QImage& picture) const
{
    if (picture.isNull()) {
        qInfo() << "Screenshot: kein Frame verfügbar (Kamera nicht aktiv?)";
        return {};
    }
    const QString path = nextFilePath();
    if (path.isEmpty() || !saveAt(path, picture))
        return {};
    qInfo() << "Screenshot gespeichert:" << path;
    return path;
}

bool ScreenshotWriter::saveAt(const QString& path, const QImage& picture)
{
    // Only under the names this writer gives, so that what a killed save leaves is swept.
    if (!isScreenshotFileName(QFileInfo(path).fileName())) {
        qWarning() << "Screenshot: Speichern fehlgeschlagen:" << path << "kein Screenshot-Name";
        return false;
    }
    // Encoded first and written through the data files' save, which writes no link's target.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = !picture.isNull() && buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
    const datafile::WriteResult written = encoded ? datafile::writeBytes(path, png) : datafile::WriteResult();
    if (!encoded || !written.ok()) {
        qWarning() << "Screenshot: Speichern fehlgeschlagen:" << path << written.error;
        return false;
    }
    return true;
}

void ScreenshotWriter::noteSaved(const QString& path)
{
    qInfo() << "Screenshot gespeichert:" << path;
}

QStringList ScreenshotWriter::removeLeftovers() const
{
    const QString folder = localFolder(m_settings.screenshotPath);
    QStringList removed;
    if (folder.isEmpty())
        return removed;
    for (const QString& name : datafile::removeSaveLeftovers(folder, isScreenshotFileName)) {
        removed.append(QDir(folder).filePath(name));
        qInfo() << "Screenshot: Rest eines abgebrochenen Speicherns entfernt:" << removed.last();
    }
    return removed;
}

void ScreenshotWriter::removeLeftoversOfNewFolder()
{
    // Settings change often (every slider step); the folder is looked through once it changed.
    if (m_settings.screenshotPath == m_sweptFolder)
        return;
    m_sweptFolder = m_settings.screenshotPath;
    removeLeftovers();
}

bool ScreenshotWriter::isScreenshotFileName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^klarvis_[0-9]{8}_[0-9]{6}_[0-9]{3}(_[1-9][0-9]?)?\\.png$"));
    return pattern.match(fileName).hasMatch();
}

} // namespace klarvis
