/*
 * Opens the package through the desktop and, only once that is accepted, starts a single-shot
 * timer whose time-out is relayed as quitRequested.
 */
#include "service/installer_handover.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <QUrl>

namespace klarvis {

InstallerHandover::InstallerHandover(QObject* parent)
    : QObject(parent)
    , m_quitTimer(new QTimer(this))
{
    m_quitTimer->setSingleShot(true);
    m_quitTimer->setInterval(kQuitDelayMs);
    connect(m_quitTimer, &QTimer::timeout, this, &InstallerHandover::quitRequested);
}

bool InstallerHandover::handOver(const QString& packagePath)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(packagePath)))
        return false;
    qInfo().noquote() << "[UpdateDownload] Installation angestossen:" << QDir::toNativeSeparators(packagePath)
                      << "- Anwendung beendet sich";
    // Calling again while the timer runs starts the full delay anew, so one quit request follows
    // the last handover.
    m_quitTimer->start();
    return true;
}

bool InstallerHandover::handedOver() const
{
    // The running timer is the only record of a handover, so this turns false again once
    // quitRequested has fired.
    return m_quitTimer->isActive();
}

} // namespace klarvis
