#include "collimation/screenshot_writer.h"

#include "core/json_data_file.h"
#include "settings/appsettings.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QUrl>

namespace klarvis {

namespace {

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
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    return dir.filePath(QStringLiteral("klarvis_%1.png").arg(stamp));
}

QString ScreenshotWriter::save(const QImage& picture) const
{
    if (picture.isNull()) {
        qInfo() << "Screenshot: kein Frame verfügbar (Kamera nicht aktiv?)";
        return {};
    }
    const QString path = nextFilePath();
    if (path.isEmpty())
        return {};
    // Encoded first and written through the data files' save, which writes no link's target.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
    const datafile::WriteResult written = encoded ? datafile::writeBytes(path, png) : datafile::WriteResult();
    if (!encoded || !written.ok()) {
        qWarning() << "Screenshot: Speichern fehlgeschlagen:" << path << written.error;
        return {};
    }
    qInfo() << "Screenshot gespeichert:" << path;
    return path;
}

void ScreenshotWriter::noteSaved(const QString& path)
{
    qInfo() << "Screenshot gespeichert:" << path;
}

} // namespace klarvis
