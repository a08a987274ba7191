#include "service/update_files.h"

#include "core/json_data_file.h"
#include "service/download_policy.h"

#include <QDebug>
#include <QFileInfo>

namespace klarvis::updatefiles {

QStringList installerFiles(const QDir& dir)
{
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString& name) { return !isInstallerFileName(name); });
    return names;
}

bool removeUpdateFile(const QString& path, const QString& why)
{
    if (path.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
        return true;
    if (datafile::removeOwnFile(path)) {
        qInfo().noquote() << "[UpdateDownload]" << why << "geloescht:" << QFileInfo(path).fileName();
        return true;
    }
    const QString reason = datafile::notOwnFileReason(path);
    qWarning().noquote() << "[UpdateDownload]" << why << "liess sich nicht loeschen:" << QDir::toNativeSeparators(path)
                         << QStringLiteral("(%1)").arg(reason.isEmpty() ? QStringLiteral("nicht entfernbar") : reason);
    return false;
}

bool removeInstaller(const QString& path, const QString& why)
{
    const bool package = removeUpdateFile(path, why);
    const bool signature = removeUpdateFile(signatureFileNameFor(path), why + QStringLiteral(" (Signatur)"));
    return package && signature;
}

void removeLeftovers(const QString& folder)
{
    if (!datafile::isOwnFolder(folder))
        return;
    for (const QString& name : datafile::removeSaveLeftovers(folder, isInstallerFileName))
        qInfo().noquote() << "[UpdateDownload] Rest eines abgebrochenen Downloads entfernt:" << name;
}

} // namespace klarvis::updatefiles
