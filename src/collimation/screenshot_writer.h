#pragma once

#include <QString>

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
    // The window wrote a screenshot itself (with the overlay drawn in).
    static void noteSaved(const QString& path);

private:
    const AppSettings& m_settings;
};

} // namespace klarvis
