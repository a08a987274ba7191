#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace klarvis {

// Hands a checked package to the desktop's package installer and asks the application to quit a
// moment later, so the installer can replace it; this program never installs itself. GUI thread.
class InstallerHandover : public QObject
{
    Q_OBJECT

public:
    static constexpr int kQuitDelayMs = 1500;

    explicit InstallerHandover(QObject* parent = nullptr);

    // False when the desktop would not open the package; otherwise quitRequested follows after
    // kQuitDelayMs.
    bool handOver(const QString& packagePath);
    // A package was handed over and the quit is due.
    bool handedOver() const;

signals:
    void quitRequested();

private:
    QTimer* m_quitTimer;
};

} // namespace klarvis
