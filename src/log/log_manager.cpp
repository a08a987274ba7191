#include "log/log_manager.h"

#include "log/log_text.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis {

namespace {

constexpr int kOldestIndex = 3;

std::atomic<bool> g_installed{false};
std::unique_ptr<QFile> g_file;
qint64 g_currentSize = 0;
qint64 g_maxFileSize = LogManager::kDefaultMaxFileSize;
QString g_folder;
QtMessageHandler g_defaultHandler = nullptr;
std::mutex g_mutex;
std::array<QString, LogManager::kRingSize> g_ring;
int g_ringHead = 0;
int g_ringCount = 0;

// Nesting depth of the handler on this thread: a message raised while a line is handled (a file
// warning, say) must not take the log lock a second time.
thread_local int t_handlerDepth = 0;

// The crash excerpt: the newest lines as UTF-8 in fixed slots. Written under g_mutex; read by
// the crash handler without any lock, which trusts a copy only when the generation was even and
// unchanged around it (a seqlock).
struct CrashSlot
{
    char bytes[LogManager::kCrashExcerptLineBytes];
    std::size_t size;
};
std::atomic<unsigned> g_crashGeneration{0};
CrashSlot g_crashSlots[LogManager::kCrashExcerptLines];
int g_crashHead = 0;
int g_crashCount = 0;

QString logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
}

QString pathForIndex(const QString& folder, int index)
{
    const QString base = folder + QStringLiteral("/klarvis.log");
    return index < 1 ? base : base + QStringLiteral(".%1").arg(index);
}

const QRegularExpression& emailRx()
{
    static const QRegularExpression rx(QStringLiteral("[A-Za-z0-9._%+-]+@([A-Za-z0-9.-]+\\.[A-Za-z]{2,})"));
    return rx;
}

QString sourceFileName(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return QString::fromUtf8(name);
}

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "DBG";
    case QtInfoMsg: return "INF";
    case QtWarningMsg: return "WRN";
    case QtCriticalMsg: return "ERR";
    case QtFatalMsg: return "FTL";
    }
    return "???";
}

// Lines are appended only to a regular file with this one name: never through a link, nor to a
// file that shares itself with a name elsewhere (a hard link), whose owner would find the log in
// it. Anything else leaves the log without a file; the start sets such entries aside before.
std::unique_ptr<QFile> openCurrentFile(const QString& folder)
{
    const QString path = pathForIndex(folder, 0);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

// The last `wanted` lines of a regular file, oldest first, read backwards from its end in blocks
// until they are found; at most `budget` bytes, which are taken off it. A line that the budget
// cuts is left out. Anything but a regular file gives nothing: a pipe would never end. Nor does a
// link of either kind: the lines go into reports, and a file of the user's is no log.
QList<QByteArray> tailLines(const QString& path, qsizetype wanted, qint64& budget)
{
    constexpr qint64 kBlockBytes = 64 * 1024;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_size == 0) {
        ::close(fd);
        return {};
    }
    const qint64 end = info.st_size;
    qint64 start = end;
    QList<QByteArray> blocks; // newest first
    qsizetype breaks = 0;
    bool endsWithBreak = false;
    // A line is whole once the break before it has been read; the break that ends the file
    // starts no line.
    const auto wholeLines = [&] { return breaks - (endsWithBreak ? 1 : 0); };
    while (start > 0 && budget > 0 && wholeLines() < wanted) {
        const qint64 size = std::min({kBlockBytes, start, budget});
        QByteArray block(qsizetype(size), Qt::Uninitialized);
        qint64 got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, block.data() + got, size_t(size - got), off_t(start - size + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        if (got < size)
            break; // shrunk or failed while read: what came before is whole
        if (blocks.isEmpty())
            endsWithBreak = block.endsWith('\n');
        breaks += block.count('\n');
        start -= size;
        budget -= size;
        blocks.append(block);
    }
    ::close(fd);

    QByteArray text;
    for (auto it = blocks.crbegin(); it != blocks.crend(); ++it)
        text += *it;
    if (endsWithBreak)
        text.chop(1);
    QList<QByteArray> lines = text.split('\n');
    if (start > 0)
        lines.removeFirst();
    if (lines.size() > wanted)
        lines = lines.mid(lines.size() - wanted);
    return lines;
}

// Caller holds g_mutex. Failures of the renames go unreported; the rotation carries on.
void rotate()
{
    g_file.reset();
    for (int i = kOldestIndex; i >= 1; --i) {
        if (i == kOldestIndex)
            QFile::remove(pathForIndex(g_folder, i));
        const QString older = pathForIndex(g_folder, i - 1);
        if (QFile::exists(older))
            QFile::rename(older, pathForIndex(g_folder, i));
    }
    g_file = openCurrentFile(g_folder);
    g_currentSize = 0;
}

// Caller holds g_mutex. The line is cut at a character boundary to fit its slot.
void storeCrashCopy(const QByteArray& utf8)
{
    std::size_t size = std::min<std::size_t>(utf8.size(), LogManager::kCrashExcerptLineBytes);
    if (size < std::size_t(utf8.size())) {
        while (size > 0 && (static_cast<unsigned char>(utf8[qsizetype(size)]) & 0xC0) == 0x80)
            --size;
    }
    const unsigned generation = g_crashGeneration.load(std::memory_order_relaxed);
    g_crashGeneration.store(generation + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    CrashSlot& slot = g_crashSlots[g_crashHead];
    std::memcpy(slot.bytes, utf8.constData(), size);
    slot.size = size;
    g_crashHead = (g_crashHead + 1) % LogManager::kCrashExcerptLines;
    if (g_crashCount < LogManager::kCrashExcerptLines)
        ++g_crashCount;
    g_crashGeneration.store(generation + 2, std::memory_order_release);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_handlerDepth > 1)
        return;
    ++t_handlerDepth;
    const bool nested = t_handlerDepth > 1;

    // One message is one line of bounded length, whatever it carries from outside; what is masked
    // goes before the cut, so no part of a secret is left at the end.
    const QString text = LogText::oneLine(LogManager::redact(message));
    if (!nested) {
        QString line = QStringLiteral("%1 [%2] %3")
                           .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                QLatin1String(levelName(type)), text);
        // The file name alone: the folder is the build machine's, of no use and not to be sent.
        if (context.file && context.line >= 1)
            line += QStringLiteral(" (%1:%2)").arg(sourceFileName(context.file)).arg(context.line);
        const QByteArray utf8 = line.toUtf8();

        std::lock_guard lock(g_mutex);
        const QByteArray record = utf8 + '\n';
        if (g_file) {
            const qint64 written = g_file->write(record);
            if (written > 0) {
                g_currentSize += written;
                g_file->flush();
            }
            // The line that reaches the limit ends its file: the old file keeps it whole, and the
            // next line begins the new one.
            if (g_currentSize >= g_maxFileSize)
                rotate();
        }
        g_ring[g_ringHead] = line;
        g_ringHead = (g_ringHead + 1) % LogManager::kRingSize;
        if (g_ringCount < LogManager::kRingSize)
            ++g_ringCount;
        storeCrashCopy(utf8);
    }

    // Only the masked text leaves the process, so a masked address never reaches stderr.
    if (g_defaultHandler)
        g_defaultHandler(type, context, text);
    --t_handlerDepth;
}

} // namespace

void LogManager::install()
{
    if (g_installed.exchange(true))
        return;

    const QString folder = logFolder();
    QDir().mkpath(folder);
    // Built before any other thread logs.
    emailRx();
    LogText::takeProxyCredentials();
    {
        std::lock_guard lock(g_mutex);
        g_folder = folder;
        g_file = openCurrentFile(folder);
        g_currentSize = g_file ? g_file->size() : 0;
    }
    g_defaultHandler = qInstallMessageHandler(handleMessage);

    const QString shown = g_file ? pathForIndex(folder, 0) : QStringLiteral("<keine>");
    qInfo() << "[LogManager] Logging gestartet — Datei:" << shown << " Ringbuffer:" << kRingSize << "Zeilen";
}

QString LogManager::tail(int n)
{
    std::lock_guard lock(g_mutex);
    const int count = (n < 1 || n > g_ringCount) ? g_ringCount : n;
    QStringList lines;
    lines.reserve(count);
    const int first = (g_ringHead - count + kRingSize) % kRingSize;
    for (int i = 0; i < count; ++i)
        lines.append(g_ring[(first + i) % kRingSize]);
    return lines.join(QLatin1Char('\n'));
}

// Reads without the log lock: a line that is being appended may be missing or cut, which is
// acceptable for a report excerpt and keeps loggers from waiting on disk reads.
QString LogManager::loadFromDisk(int n)
{
    const QString folder = logFolder();
    const qsizetype wanted = n >= 1 ? n : std::numeric_limits<qsizetype>::max();
    qint64 budget = kMaxDiskTailBytes;
    QStringList lines;
    for (int i = 0; i <= kOldestIndex && lines.size() < wanted && budget > 0; ++i) {
        const QList<QByteArray> newest = tailLines(pathForIndex(folder, i), wanted - lines.size(), budget);
        QStringList decoded;
        decoded.reserve(newest.size() + lines.size());
        for (const QByteArray& line : newest)
            decoded.append(QString::fromUtf8(line).trimmed());
        decoded.append(lines);
        lines = std::move(decoded);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

QString withoutEmailAddresses(QString text)
{
    if (!text.contains(QLatin1Char('@')))
        return text;
    text.replace(emailRx(), QStringLiteral("<user>@\\1"));
    return text;
}

} // namespace

QString LogManager::redact(const QString& text)
{
    // Whole user information first: the e-mail rule alone would mask only what touches its at sign.
    return withoutEmailAddresses(LogText::withoutSecrets(text));
}

QString LogManager::redactForSending(const QString& text)
{
    return withoutEmailAddresses(LogText::forSending(text));
}

QString LogManager::currentLogPath()
{
    return pathForIndex(logFolder(), 0);
}

void LogManager::setMaxFileSize(qint64 bytes)
{
    std::lock_guard lock(g_mutex);
    g_maxFileSize = bytes;
}

std::size_t LogManager::copyCrashExcerpt(char* buffer, std::size_t capacity) noexcept
{
    // A few attempts ride out another thread's store; the crashing thread's own store never ends.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const unsigned before = g_crashGeneration.load(std::memory_order_acquire);
        if (before & 1u)
            continue;
        const int count = g_crashCount;
        const int head = g_crashHead;
        std::size_t used = 0;
        for (int i = 0; i < count; ++i) {
            const CrashSlot& slot = g_crashSlots[(head - count + i + kCrashExcerptLines) % kCrashExcerptLines];
            const std::size_t size = std::min(slot.size, kCrashExcerptLineBytes);
            const std::size_t separator = i > 0 ? 1 : 0;
            if (used + separator + size > capacity)
                break;
            if (separator)
                buffer[used++] = '\n';
            std::memcpy(buffer + used, slot.bytes, size);
            used += size;
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        if (g_crashGeneration.load(std::memory_order_relaxed) == before)
            return used;
    }
    return 0;
}

} // namespace klarvis
