#pragma once

#include <QImage>
#include <QObject>

namespace klarvis {

// Camera session and frame pipeline. GUI thread.
class CameraController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit CameraController(QObject* parent = nullptr);

    bool running() const { return m_running; }
    Q_INVOKABLE void stopCamera();

signals:
    void runningChanged(bool running);
    void frameReady(const QImage& frame);

private:
    bool m_running = false;
};

} // namespace klarvis
