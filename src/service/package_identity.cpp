#include "service/package_identity.h"

#include "core/child_process_limits.h"
#include "service/release_version.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

namespace klarvis {

namespace {

// Fixed program and search path: nothing from the user's environment decides what reads the package.
const QString kDpkgDeb = QStringLiteral("/usr/bin/dpkg-deb");
// A control file of a few fields; anything larger is not what was asked for.
constexpr qint64 kMaxControlBytes = 256 * 1024;
constexpr qint64 kReadPieceBytes = 64 * 1024;
constexpr int kShownLength = 64;
// A process killed in the middle of a disk read ends once the read is done.
constexpr int kGroupEndMs = 10000;

// The end-of-file mark of old DOS files, which dpkg takes for a line end.
constexpr char kDosEnd = 0x1A;

// A blank as dpkg's reader counts one.
bool isControlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A package name dpkg takes: a letter or digit, then letters, digits, "-", "+" and ".".
bool isLegalPackageName(const QByteArray& name)
{
    if (name.isEmpty() || !isAsciiAlnum(name.front()))
        return false;
    return std::all_of(name.cbegin(), name.cend(),
                       [](char c) { return isAsciiAlnum(c) || c == '-' || c == '+' || c == '.'; });
}

// A version dpkg takes without a warning: [epoch:]upstream[-revision], the upstream part
// beginning with a digit.
bool isLegalVersion(const QByteArray& text)
{
    QByteArray rest = text;
    const qsizetype colon = rest.indexOf(':');
    if (colon >= 0) {
        const QByteArray epoch = rest.left(colon);
        if (epoch.isEmpty() || epoch.size() > 9
            || !std::all_of(epoch.cbegin(), epoch.cend(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        rest = rest.mid(colon + 1);
    }
    QByteArray revision;
    const qsizetype hyphen = rest.lastIndexOf('-');
    if (hyphen >= 0) {
        revision = rest.mid(hyphen + 1);
        rest.truncate(hyphen);
        if (revision.isEmpty())
            return false;
    }
    if (rest.isEmpty() || rest.front() < '0' || rest.front() > '9')
        return false;
    const auto allowed = [](const QByteArray& part, const char* extra) {
        return std::all_of(part.cbegin(), part.cend(), [extra](char c) {
            // strchr also finds the terminating NUL.
            return isAsciiAlnum(c) || (c != '\0' && std::strchr(extra, c) != nullptr);
        });
    };
    return allowed(rest, ".-+~:") && allowed(revision, ".+~");
}

// A text from the package as a reason shows it: control characters written out, so nothing in it
// is invisible or moves what follows.
QString printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// A field value as a reason shows it: bounded, so a long version cannot push the rest away.
QString shown(const QString& value)
{
    return printable(value.size() > kShownLength ? value.left(kShownLength) + QStringLiteral("…") : value);
}

// True while a process of the group still runs; one that has ended and only waits to be reaped
// does not.
bool groupRuns(pid_t group)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (command) state parent group …"; the command may hold blanks and brackets.
        const QByteArray line = stat.read(1024);
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 3 || fields.at(2).toInt() != group)
            continue;
        if (!fields.at(0).startsWith('Z') && !fields.at(0).startsWith('X'))
            return true;
    }
    return false;
}

// Ends the process and every process of its group, and returns once none of them runs: the
// leader's children end a moment after it, on their own. The signal goes out while the leader is
// not yet reaped, so the group's number cannot have passed to another.
void endGroup(QProcess& process, pid_t group)
{
    if (group > 0 && ::kill(-group, SIGKILL) == 0) {
        const QDeadlineTimer limit(kGroupEndMs);
        int pauseMs = 1;
        while (groupRuns(group)) {
            if (limit.hasExpired()) {
                qWarning().noquote() << "[UpdateDownload] Prozessgruppe" << group << "endet nicht";
                break;
            }
            QThread::msleep(static_cast<unsigned long>(pauseMs));
            pauseMs = qMin(pauseMs * 2, 50);
        }
    }
    process.kill();
    process.waitForFinished();
}

// The headers of the control archive's tar stream, read as they pass on to libarchive. libarchive
// passes over some headers in silence (a global pax header) and applies others (a path through a
// link) otherwise than the tar that dpkg runs, so what it reports is not what dpkg unpacks. Only
// the shape a package builder writes passes: the top folder and regular files right in it, each
// under its plain name in a plain header. Anything else refuses the whole archive.
class TarHeaders
{
public:
    // Takes the next piece of the stream; false with the reason at the first header that does not
    // pass. What follows the archive's end mark is not read: neither tar reads it.
    bool take(const QByteArray& piece, QString* problem)
    {
        qsizetype at = 0;
        while (at < piece.size() && !m_ended) {
            if (m_dataLeft > 0) {
                const qint64 skipped = qMin<qint64>(m_dataLeft, piece.size() - at);
                m_dataLeft -= skipped;
                at += skipped;
                continue;
            }
            const qsizetype taken = qMin(kBlock - m_header.size(), piece.size() - at);
            m_header.append(piece.constData() + at, taken);
            at += taken;
            if (m_header.size() < kBlock)
                break;
            if (!readHeader(problem))
                return false;
            m_header.clear();
        }
        return true;
    }

    // True when `pathname` is the next member the headers named: libarchive read the stream as
    // they say.
    bool nextIs(const char* pathname)
    {
        if (m_names.isEmpty() || m_names.first() != QByteArray(pathname ? pathname : ""))
            return false;
        m_names.removeFirst();
        return true;
    }
    // True when libarchive reported every member the headers named.
    bool allReported() const
    {
        return m_names.isEmpty();
    }

private:
    static constexpr qsizetype kBlock = 512;

    QByteArray field(qsizetype offset, qsizetype length) const
    {
        const QByteArray bytes = m_header.mid(offset, length);
        const qsizetype end = bytes.indexOf('\0');
        return end < 0 ? bytes : bytes.left(end);
    }

    // A number field as tar writes it: octal digits, then NULs or blanks. -1 when it is not one.
    qint64 number(qsizetype offset, qsizetype length) const
    {
        const QByteArray bytes = m_header.mid(offset, length);
        qsizetype at = 0;
        while (at < bytes.size() && bytes.at(at) == ' ')
            ++at;
        qint64 value = 0;
        qsizetype digits = 0;
        for (; at < bytes.size() && bytes.at(at) >= '0' && bytes.at(at) <= '7'; ++at, ++digits)
            value = value * 8 + (bytes.at(at) - '0');
        if (digits == 0 || digits > 11)
            return -1;
        for (; at < bytes.size(); ++at) {
            if (bytes.at(at) != '\0' && bytes.at(at) != ' ')
                return -1;
        }
        return value;
    }

    bool readHeader(QString* problem)
    {
        if (std::all_of(m_header.cbegin(), m_header.cend(), [](char c) { return c == '\0'; })) {
            m_ended = true;
            return true;
        }
        auto refuse = [problem](const QString& text) {
            *problem = text;
            return false;
        };
        unsigned sum = 0;
        for (qsizetype i = 0; i < kBlock; ++i)
            sum += i >= 148 && i < 156 ? unsigned(' ') : unsigned(static_cast<unsigned char>(m_header.at(i)));
        // GNU tar's mark, which dpkg-deb writes, or the POSIX one.
        static const QByteArray gnuMagic("ustar  \0", 8);
        static const QByteArray ustarMagic = QByteArray("ustar", 6) + "00";
        const bool gnu = m_header.mid(257, 8) == gnuMagic;
        const bool ustar = m_header.mid(257, 8) == ustarMagic;
        if (number(148, 8) != qint64(sum) || (!gnu && !ustar))
            return refuse(QStringLiteral("kein gueltiger tar-Kopf im Steuerarchiv"));
        QByteArray name = field(0, 100);
        if (ustar && !field(345, 155).isEmpty())
            name = field(345, 155) + '/' + name;
        const QString shownName = printable(QString::fromUtf8(name));
        const char type = m_header.at(156);
        const qint64 size = number(124, 12);
        if (size < 0)
            return refuse(QStringLiteral("Eintrag %1 ohne gueltige Groesse im Steuerarchiv").arg(shownName));
        if (type == '5') {
            if (name != "./" || size != 0)
                return refuse(QStringLiteral("Ordner %1 im Steuerarchiv").arg(shownName));
        } else if (type == '0' || type == '\0') {
            const QByteArray file = name.startsWith("./") ? name.mid(2) : name;
            if (file.isEmpty() || file.contains('/') || file == "." || file == "..")
                return refuse(QStringLiteral("Eintrag %1 nicht oben im Steuerarchiv").arg(shownName));
        } else {
            // Links, pax headers, long names and the rest: nothing a package builder writes here.
            return refuse(QStringLiteral("Eintrag %1 der Art %2 im Steuerarchiv")
                              .arg(shownName, printable(QString::fromLatin1(&type, 1))));
        }
        m_names.append(name);
        m_dataLeft = (size + kBlock - 1) / kBlock * kBlock;
        return true;
    }

    QByteArray m_header;
    qint64 m_dataLeft = 0;
    bool m_ended = false;
    QList<QByteArray> m_names; // read here, not yet reported by libarchive
};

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
        if (!m_headers.take(m_piece, &m_failure))
            return -1;
        return m_piece.size();
    }

    // Why the stream ended early; empty when it did not.
    QString failure() const
    {
        return m_failure;
    }
    // The headers of what has passed so far.
    TarHeaders& headers()
    {
        return m_headers;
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
    TarHeaders m_headers;
    qint64 m_total = 0;
    QString m_failure;
};

QString failWith(ControlArchiveStream& stream, const QString& reason)
{
    stream.fail(reason);
    return stream.failure();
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
        if (++entries > limits.maxEntries)
            return failWith(stream, QStringLiteral("mehr als %1 Eintraege im Steuerarchiv").arg(limits.maxEntries));
        const char* pathname = archive_entry_pathname(entry);
        // Every member has passed its header check, under the name its header gives; each one
        // lies right in the top folder, so no other name reaches the control file.
        if (!stream.headers().nextIs(pathname))
            return failWith(stream, QStringLiteral("Steuerarchiv anders gelesen als geschrieben"));
        const QByteArray member = pathname;
        if (member != "control" && member != "./control")
            continue;
        if (found)
            return failWith(stream, QStringLiteral("control mehrfach im Steuerarchiv"));
        found = true;
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry))
            return failWith(stream, QStringLiteral("control ist keine gewoehnliche Datei"));
        char buffer[16 * 1024];
        la_ssize_t size = 0;
        while ((size = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            if (control->size() + size > kMaxControlBytes)
                return failWith(stream, QStringLiteral("control groesser als %1 Bytes").arg(kMaxControlBytes));
            control->append(buffer, size);
        }
        if (size < 0)
            return failWith(stream,
                            QStringLiteral("control unlesbar: %1")
                                .arg(QString::fromUtf8(archive_error_string(reader.get()))));
    }
    if (!stream.failure().isEmpty())
        return stream.failure();
    if (status != ARCHIVE_EOF && status != ARCHIVE_OK)
        return QStringLiteral("Steuerarchiv unlesbar: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
    if (!stream.headers().allReported())
        return QStringLiteral("Steuerarchiv anders gelesen als geschrieben");
    if (!found)
        return QStringLiteral("kein control im Steuerarchiv");
    // What follows the archive's end still goes through the same bounds.
    while (stream.next() > 0) { }
    return stream.failure();
}

} // namespace

bool parsePackageFields(const QByteArray& control, PackageFields* fields, QString* problem)
{
    auto refuse = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    // dpkg's own reading, step by step: where it stops with an error, so does this.
    const qsizetype size = control.size();
    qsizetype at = 0;
    int paragraphs = 0;
    QList<QByteArray> names;
    QByteArray package;
    QByteArray version;
    bool havePackage = false;
    bool haveVersion = false;
    while (at < size) {
        // Empty lines before a paragraph.
        char c = 0;
        while (at < size) {
            c = control.at(at++);
            if (c != '\n' && c != kDosEnd)
                break;
        }
        if (at >= size)
            break;
        ++paragraphs;
        names.clear();
        for (;;) {
            const qsizetype nameStart = at - 1;
            while (at < size && !isControlSpace(c) && c != ':' && c != kDosEnd)
                c = control.at(at++);
            const QByteArray name = control.mid(nameStart, at - nameStart - 1);
            if (name.isEmpty())
                return refuse(QStringLiteral("leerer Feldname in control"));
            if (name.startsWith('-'))
                return refuse(QStringLiteral("Feldname beginnt mit \"-\" in control"));
            while (at < size && c != '\n' && isControlSpace(c))
                c = control.at(at++);
            if (at >= size || c != ':')
                return refuse(QStringLiteral("Feld ohne Doppelpunkt in control"));
            while (at < size) {
                c = control.at(at++);
                if (c == '\n' || !isControlSpace(c))
                    break;
            }
            if (at >= size || c == kDosEnd)
                return refuse(QStringLiteral("control endet im Feld %1").arg(QString::fromLatin1(name)));
            // The value, over every following line that begins with a blank.
            bool blankLine = false;
            const qsizetype valueStart = at - 1;
            for (;;) {
                if (c == '\n' || c == kDosEnd) {
                    if (blankLine)
                        return refuse(QStringLiteral("Leerzeile im Wert von %1").arg(QString::fromLatin1(name)));
                    if (at >= size)
                        break;
                    c = control.at(at++);
                    if (at >= size || c == '\n' || !isControlSpace(c))
                        break;
                    --at;
                    blankLine = true;
                } else if (blankLine && !isControlSpace(c)) {
                    blankLine = false;
                }
                if (at >= size)
                    return refuse(QStringLiteral("control endet im Feld %1").arg(QString::fromLatin1(name)));
                c = control.at(at++);
            }
            qsizetype valueLength = at - valueStart - 1;
            while (valueLength > 0 && isControlSpace(control.at(valueStart + valueLength - 1)))
                --valueLength;
            const QByteArray value = control.mid(valueStart, valueLength);
            const QByteArray lower = name.toLower();
            if (names.contains(lower))
                return refuse(QStringLiteral("Feld %1 mehrfach in control").arg(QString::fromLatin1(name)));
            names.append(lower);
            if (lower == "package") {
                package = value;
                havePackage = true;
            } else if (lower == "version") {
                version = value;
                haveVersion = true;
            }
            if (at >= size || c == '\n' || c == kDosEnd)
                break;
        }
        if (paragraphs > 1)
            return refuse(QStringLiteral("mehr als ein Absatz in control"));
    }
    if (!havePackage || !haveVersion)
        return refuse(QStringLiteral("Package oder Version fehlt"));
    if (!isLegalPackageName(package))
        return refuse(
            QStringLiteral("ungueltiger Paketname: %1").arg(shown(QString::fromLatin1(package).simplified())));
    if (!isLegalVersion(version))
        return refuse(QStringLiteral("ungueltige Version: %1").arg(shown(QString::fromLatin1(version).simplified())));
    fields->package = QString::fromLatin1(package);
    fields->version = QString::fromLatin1(version);
    return true;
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
    QString unfit;
    if (!parsePackageFields(control, fields, &unfit))
        return refuse(unfit);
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
