#pragma once

#include <QObject>

namespace klarvis {

// Focus presets per telescope and camera and their files. GUI thread.
class FocusPresetStore : public QObject
{
    Q_OBJECT

public:
    explicit FocusPresetStore(QObject* parent = nullptr);
};

} // namespace klarvis
