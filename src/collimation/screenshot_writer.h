#pragma once

#include <QString>
#include <QStringList>

class QImage;

namespace klarvis {

struct AppSettings;

// Screenshots of the live picture as files: one PNG per shot in the folder the settings name,
// named after the moment it was taken, the folder made when it is missing. GUI thread.
class ScreenshotWriter
{
public:
    // `settings` is the settings record; its screenshot folder is read at every shot.
    explicit ScreenshotWriter(const AppSettings& settings);

    // The path for a new screenshot (the folder is made), a name at which nothing lies yet;
    // empty without a folder or when it cannot be made.
    QString nextFilePath() const;
    // Writes the picture; the file's path, or empty without a picture or when writing fails.
    QString save(const QImage& picture) const;
    // Writes the picture as a PNG at `path`, a name nextFilePath gave, through the data files'
    // save: whole or not at all, never onto a link's target. Logs a failure, not the success.
    static bool saveAt(const QString& path, const QImage& picture);
    // The window saved a screenshot itself (with the overlay drawn in).
    static void noteSaved(const QString& path);

    // Removes what a shot that was killed while saving left in the folder: files under the
    // program's own temporary names of the names this writer gives that datafile::removeLeftover
    // takes (never a shot, never a file of the user's or of another account, never the temporary
    // of a shot being saved now). Done by the owner once per folder the settings name (at start,
    // and when the user sets another), not at each shot: a folder of many shots would hold every
    // shot up. Returns the paths removed.
    QStringList removeLeftovers() const;
    void removeLeftoversOfNewFolder();
    // "klarvis_yyyyMMdd_HHmmss_zzz.png", with "_1" … "_99" before ".png" when the name was taken.
    static bool isScreenshotFileName(const QString& fileName);

private:
    const AppSettings& m_settings;
    QString m_sweptFolder;
};

} // namespace klarvis
