/*
 * Lists and deletes the installer packages and signatures in a folder and sweeps up what
 * interrupted saves left behind. Single deletions run through removeUpdateFile, which
 * removeInstaller calls once for each of its two files; whether a file may go at all is decided in
 * datafile. Nothing is remembered between calls: the outcome lies in the returned bool and the
 * log.
 */
#include "service/update_files.h"

#include "core/json_data_file.h"
#include "service/download_policy.h"

#include <QDebug>
#include <QFileInfo>

namespace klarvis::updatefiles {

QStringList installerFiles(const QDir& dir)
{
    // Hidden and System widen the listing to dot files and, on Unix, to dangling links, which
    // Files alone would pass over.
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString& name) { return !isInstallerFileName(name); });
    return names;
}

bool removeUpdateFile(const QString& path, const QString& why, const RemovalLine& line)
{
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too. An
    // empty path counts as already gone and logs nothing.
    if (path.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
        return true;
    const QString detail = line.detail.isEmpty() ? QString() : line.detail + QStringLiteral(" - ");
    if (datafile::removeOwnFile(path)) {
        const QString text =
            QStringLiteral("[UpdateDownload] %1 geloescht: %2%3").arg(why, detail, QFileInfo(path).fileName());
        if (line.level == QtWarningMsg)
            qWarning().noquote() << text;
        else
            qInfo().noquote() << text;
        return true;
    }
    const QString reason = datafile::notOwnFileReason(path);
    qWarning().noquote() << QStringLiteral("[UpdateDownload] %1 liess sich nicht loeschen: %2%3")
                                .arg(why, detail, QDir::toNativeSeparators(path))
                         << QStringLiteral("(%1)").arg(reason.isEmpty() ? QStringLiteral("nicht entfernbar") : reason);
    return false;
}

bool removeInstaller(const QString& path, const QString& why, const RemovalLine& line)
{
    // Both results are taken before they are combined: a direct && would leave the signature in
    // place whenever the package could not be removed.
    const bool package = removeUpdateFile(path, why, line);
    // The package's line carries what was wrong; its signature goes as a matter of course.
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
