#pragma once

#include <QImage>
#include <QString>

namespace klarvis::photo {

// Longer side of a stored profile photo.
constexpr int kMaxSide = 1024;
constexpr int kJpegQuality = 90;

// Reads a picture upright (its orientation tag applied) and no larger than kMaxSide on its
// longer side. Large pictures are decoded at reduced size where the format allows it, so a
// camera's full-size JPEG does not hold up the window. An empty image means failure (`error`).
QImage readUpright(const QString& path, QString* error);

// A new file name "photo-xxxxxxxx.jpg".
QString newFileName();

// The crop and quarter-turn the framing dialog may store, clamped to what the photo display
// can show.
struct Framing
{
    double x = 0.5;
    double y = 0.5;
    double size = 1.0;
    int rotation = 0;
};

Framing clampedFraming(double x, double y, double size, int rotation);

} // namespace klarvis::photo
