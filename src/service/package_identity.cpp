#include "service/package_identity.h"

#include "core/child_process_limits.h"
#include "service/release_version.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <csignal>
#include <memory>

namespace klarvis {

namespace {

// Fixed program and search path: nothing from the user's environment decides what reads the package.
const QString kDpkgDeb = QStringLiteral("/usr/bin/dpkg-deb");
// A control file of a few fields; anything larger is not what was asked for.
constexpr qint64 kMaxControlBytes = 256 * 1024;
constexpr qint64 kReadPieceBytes = 64 * 1024;
constexpr int kShownLength = 64;

// A field value as a reason shows it: bounded, so a long version cannot push the rest away.
QString shown(const QString& value)
{
    return value.size() > kShownLength ? value.left(kShownLength) + QStringLiteral("…") : value;
}

// Ends the process and every process of its group. The signal goes out while the leader is not
// yet reaped, so the group's number cannot have passed to another.
void endGroup(QProcess& process, pid_t group)
{
    if (group > 0)
        ::kill(-group, SIGKILL);
    process.kill();
    process.waitForFinished();
}

// The control archive as dpkg-deb writes it to its output, read within the limits: past the time
// limit or the size bound every read fails, with the reason kept.
class ControlArchiveStream
{
public:
    ControlArchiveStream(QProcess& process, const QDeadlineTimer& deadline, const PackageReadLimits& limits)
        : m_process(process)
        , m_deadline(deadline)
        , m_limits(limits)
    { }

    // The next piece of the stream: its size, 0 at its end, -1 past a limit or on an error.
    qint64 next()
    {
        if (!m_failure.isEmpty())
            return -1;
        // Also while the pieces come quickly: the time limit holds for the whole read.
        while (!m_deadline.hasExpired()) {
            if (m_process.bytesAvailable() > 0 || m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, m_deadline.remainingTime())));
        }
        if (m_deadline.hasExpired()) {
            m_failure = QStringLiteral("Zeitgrenze von %1 ms erreicht").arg(m_limits.timeoutMs);
            return -1;
        }
        m_piece = m_process.read(qMin(kReadPieceBytes, m_limits.maxArchiveBytes - m_total + 1));
        m_total += m_piece.size();
        if (m_total > m_limits.maxArchiveBytes) {
            m_failure = QStringLiteral("Steuerarchiv groesser als %1 Bytes").arg(m_limits.maxArchiveBytes);
            return -1;
        }
        return m_piece.size();
    }

    // Why the stream ended early; empty when it did not.
    QString failure() const
    {
        return m_failure;
    }
    void fail(const QString& reason)
    {
        if (m_failure.isEmpty())
            m_failure = reason;
    }

    static la_ssize_t read(archive* reader, void* stream, const void** block)
    {
        auto* self = static_cast<ControlArchiveStream*>(stream);
        const qint64 size = self->next();
        if (size < 0) {
            archive_set_error(reader, EIO, "%s", qPrintable(self->failure()));
            return -1;
        }
        *block = self->m_piece.constData();
        return static_cast<la_ssize_t>(size);
    }

private:
    QProcess& m_process;
    QDeadlineTimer m_deadline;
    PackageReadLimits m_limits;
    QByteArray m_piece;
    qint64 m_total = 0;
    QString m_failure;
};

// The name an entry is unpacked under, as tar would place it below the folder it unpacks into.
QString unpackedName(const char* pathname)
{
    QString name = QDir::cleanPath(QString::fromUtf8(pathname ? pathname : ""));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

// Reads the control file out of the tar stream to its end, so that a second entry of that name,
// which would replace the first when unpacked, is seen. Empty on success, else what went wrong.
QString readControlFile(ControlArchiveStream& stream, const PackageReadLimits& limits, QByteArray* control)
{
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
    if (!reader)
        return QStringLiteral("kein Archivleser");
    // Plain tar only: dpkg-deb has unpacked the control archive already, and nothing in it is
    // unpacked a second time.
    archive_read_support_format_tar(reader.get());
    if (archive_read_open(reader.get(), &stream, nullptr, &ControlArchiveStream::read, nullptr) != ARCHIVE_OK)
        return stream.failure().isEmpty() ? QString::fromUtf8(archive_error_string(reader.get())) : stream.failure();
    int entries = 0;
    bool found = false;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (++entries > limits.maxEntries) {
            stream.fail(QStringLiteral("mehr als %1 Eintraege im Steuerarchiv").arg(limits.maxEntries));
            return stream.failure();
        }
        if (unpackedName(archive_entry_pathname(entry)) != QLatin1String("control"))
            continue;
        if (found) {
            stream.fail(QStringLiteral("control mehrfach im Steuerarchiv"));
            return stream.failure();
        }
        found = true;
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry)) {
            stream.fail(QStringLiteral("control ist keine gewoehnliche Datei"));
            return stream.failure();
        }
        char buffer[16 * 1024];
        la_ssize_t size = 0;
        while ((size = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            if (control->size() + size > kMaxControlBytes) {
                stream.fail(QStringLiteral("control groesser als %1 Bytes").arg(kMaxControlBytes));
                return stream.failure();
            }
            control->append(buffer, size);
        }
        if (size < 0) {
            stream.fail(
                QStringLiteral("control unlesbar: %1").arg(QString::fromUtf8(archive_error_string(reader.get()))));
            return stream.failure();
        }
    }
    if (!stream.failure().isEmpty())
        return stream.failure();
    if (status != ARCHIVE_EOF && status != ARCHIVE_OK)
        return QStringLiteral("Steuerarchiv unlesbar: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
    if (!found)
        return QStringLiteral("kein control im Steuerarchiv");
    // What follows the archive's end still goes through the same bounds.
    while (stream.next() > 0) { }
    return stream.failure();
}

} // namespace

PackageFields parsePackageFields(const QByteArray& control)
{
    PackageFields fields;
    const QList<QByteArray> lines = control.split('\n');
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

    const QDeadlineTimer deadline(limits.timeoutMs);
    QProcess process;
    process.setProgram(kDpkgDeb);
    process.setArguments({QStringLiteral("--ctrl-tarfile"), path});
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    // The control archive only streams through a pipe: dpkg-deb and its children write no file.
    process.setChildProcessModifier([] {
        enterOwnProcessGroupInChild();
        limitFileSizeInChild(0);
    });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
        return refuse(process.errorString());
    const pid_t group = static_cast<pid_t>(process.processId());

    ControlArchiveStream stream(process, deadline, limits);
    QByteArray control;
    QString problem = readControlFile(stream, limits, &control);
    if (process.state() != QProcess::NotRunning
        && (!problem.isEmpty()
            || !process.waitForFinished(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))) {
        // The children that read and unpack the package go on when only dpkg-deb ends.
        endGroup(process, group);
        return refuse(problem.isEmpty() ? QStringLiteral("Zeitgrenze von %1 ms erreicht").arg(limits.timeoutMs)
                                        : problem);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QByteArray error = process.readAllStandardError().left(300).trimmed();
        return refuse(QStringLiteral("dpkg-deb endete mit %1: %2")
                          .arg(process.exitCode())
                          .arg(QString::fromUtf8(error).simplified()));
    }
    if (!problem.isEmpty())
        return refuse(problem);
    *fields = parsePackageFields(control);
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
