#include "service/package_identity.h"

#include "core/child_process_limits.h"
#include "service/release_version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace klarvis {

namespace {

// Fixed program and search path: nothing from the user's environment decides what reads the package.
const QString kDpkgDeb = QStringLiteral("/usr/bin/dpkg-deb");
// Two short fields; anything larger is not what was asked for.
constexpr qint64 kMaxOutputBytes = 4096;
constexpr int kShownLength = 64;

// A field value as a reason shows it: bounded, so a long version cannot push the rest away.
QString shown(const QString& value)
{
    return value.size() > kShownLength ? value.left(kShownLength) + QStringLiteral("…") : value;
}

// Ends the process and every process of its group. The signal goes out while the leader is not
// yet reaped, so the group's number cannot have passed to another; then waits a little for the
// members to go, so that none writes into the folder while it is removed.
void endGroup(QProcess& process, pid_t group)
{
    if (group > 0)
        ::kill(-group, SIGKILL);
    process.kill();
    process.waitForFinished();
    for (int i = 0; group > 0 && i < 100 && !(::kill(-group, 0) == -1 && errno == ESRCH); ++i)
        QThread::msleep(10);
}

} // namespace

PackageFields parsePackageFields(const QByteArray& output)
{
    PackageFields fields;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Continuation lines begin with a blank and belong to no field asked for.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1)).trimmed();
        if (name.compare("Package", Qt::CaseInsensitive) == 0 && fields.package.isEmpty())
            fields.package = value;
        else if (name.compare("Version", Qt::CaseInsensitive) == 0 && fields.version.isEmpty())
            fields.version = value;
    }
    return fields;
}

bool readPackageFields(const QString& path, PackageFields* fields, QString* reason, const PackageReadLimits& limits)
{
    auto refuse = [reason](const QString& detail) {
        qWarning().noquote() << "[UpdateDownload] Paketangaben nicht lesbar:" << detail;
        if (reason)
            *reason = QCoreApplication::translate("UpdateDownload", "Paketangaben nicht lesbar");
        return false;
    };
    // An absolute path cannot be taken for an option.
    if (!QFileInfo(path).isAbsolute())
        return refuse(QStringLiteral("kein absoluter Pfad: %1").arg(path));

    // dpkg-deb's own temporary folder goes into this one, which is removed whatever becomes of it.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/klarvis-package-XXXXXX"));
    if (!scratch.isValid())
        return refuse(QStringLiteral("kein temporaerer Ordner: %1").arg(scratch.errorString()));

    QProcess process;
    process.setProgram(kDpkgDeb);
    process.setArguments({QStringLiteral("--field"), path, QStringLiteral("Package"), QStringLiteral("Version")});
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    const rlim_t maxFileBytes = static_cast<rlim_t>(qMax<qint64>(0, limits.maxFileBytes));
    process.setChildProcessModifier([maxFileBytes] {
        enterOwnProcessGroupInChild();
        limitFileSizeInChild(maxFileBytes);
    });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(limits.timeoutMs))
        return refuse(process.errorString());
    const pid_t group = static_cast<pid_t>(process.processId());
    if (!process.waitForFinished(limits.timeoutMs)) {
        const QString error = process.state() != QProcess::NotRunning
            ? QStringLiteral("keine Antwort nach %1 ms").arg(limits.timeoutMs)
            : process.errorString();
        // The children that unpack the control archive go on writing when only dpkg-deb ends.
        if (process.state() != QProcess::NotRunning)
            endGroup(process, group);
        return refuse(error);
    }
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QByteArray error = process.readAllStandardError().left(300).trimmed();
        return refuse(QStringLiteral("dpkg-deb endete mit %1: %2")
                          .arg(process.exitCode())
                          .arg(QString::fromUtf8(error).simplified()));
    }
    if (output.size() > kMaxOutputBytes)
        return refuse(QStringLiteral("Ausgabe zu lang (%1 Bytes)").arg(output.size()));
    *fields = parsePackageFields(output);
    if (fields->package.isEmpty() || fields->version.isEmpty())
        return refuse(QStringLiteral("Package oder Version fehlt"));
    return true;
}

bool isOfferedPackage(const PackageFields& fields, const QString& expectedName, const QString& offeredVersion,
                      const QString& installedVersion, QString* reason)
{
    auto refuse = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (fields.package != expectedName)
        return refuse(QCoreApplication::translate("UpdateDownload", "Paket \"%1\" statt \"%2\"")
                          .arg(shown(fields.package), expectedName));
    if (fields.version != offeredVersion)
        return refuse(QCoreApplication::translate("UpdateDownload", "Version %1 statt %2")
                          .arg(shown(fields.version), shown(offeredVersion)));
    if (!ReleaseVersion::isNewer(fields.version, installedVersion))
        return refuse(
            QCoreApplication::translate("UpdateDownload", "Version %1 ist nicht neuer als die installierte %2")
                .arg(shown(fields.version), installedVersion));
    return true;
}

} // namespace klarvis
