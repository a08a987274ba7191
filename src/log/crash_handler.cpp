#include "log/crash_handler.h"

#include "core/app_info.h"
#include "core/json_data_file.h"
#include "log/civil_time.h"
#include "log/log_manager.h"
#include "log/signal_safe_io.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

namespace klarvis {

namespace {

// Everything below is prepared by install(); the handlers only read it, so they need no
// allocation, no lock and nothing that is not async-signal-safe (dladdr and, for a signal the
// process sent itself, the pre-loaded unwinder excepted).

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// The report's first line: a file that does not begin with it is no report of the program.
constexpr char kReportHeader[] = "=== klarVis Crash Report ===";
constexpr std::size_t kLineLimit = 511;
constexpr std::size_t kAltStackSize = 256 * 1024;
// A fault this close to the interrupted stack pointer is the stack running out.
constexpr std::uintptr_t kStackSlack = 64 * 1024;
// The kernel keeps this gap below the main thread's stack.
constexpr std::uintptr_t kMainStackGuardGap = 1024 * 1024;
constexpr int kMaxFrames = 64;
constexpr int kMaxRuntimeModules = 4;

struct ExceptionKind
{
    std::uint32_t code;
    const char* name;
};

constexpr ExceptionKind kDatatypeMisalignment{0x80000002u, "DATATYPE_MISALIGNMENT"};
constexpr ExceptionKind kAccessViolation{0xC0000005u, "ACCESS_VIOLATION"};
constexpr ExceptionKind kInPageError{0xC0000006u, "IN_PAGE_ERROR"};
constexpr ExceptionKind kIllegalInstruction{0xC000001Du, "ILLEGAL_INSTRUCTION"};
constexpr ExceptionKind kArrayBoundsExceeded{0xC000008Cu, "ARRAY_BOUNDS_EXCEEDED"};
constexpr ExceptionKind kFltDivideByZero{0xC000008Eu, "FLT_DIVIDE_BY_ZERO"};
constexpr ExceptionKind kFltInvalidOperation{0xC0000090u, "FLT_INVALID_OPERATION"};
constexpr ExceptionKind kFltOverflow{0xC0000091u, "FLT_OVERFLOW"};
constexpr ExceptionKind kFltUnderflow{0xC0000093u, "FLT_UNDERFLOW"};
constexpr ExceptionKind kIntDivideByZero{0xC0000094u, "INT_DIVIDE_BY_ZERO"};
constexpr ExceptionKind kIntOverflow{0xC0000095u, "INT_OVERFLOW"};
constexpr ExceptionKind kPrivInstruction{0xC0000096u, "PRIV_INSTRUCTION"};
constexpr ExceptionKind kStackOverflow{0xC00000FDu, "STACK_OVERFLOW"};
constexpr ExceptionKind kCppException{0xE06D7363u, "C++_EXCEPTION"};

std::atomic<bool> g_installed{false};
char g_reportPath[PATH_MAX];
// The report is written under this name, made afresh, and then renamed to the report's: no name
// that exists is ever written through (a link would lead the report onto another file).
char g_reportTempPath[PATH_MAX];
char g_reportFolder[PATH_MAX];
char g_version[128];
char g_commit[128];
char g_buildTime[128];
const void* g_programBase = nullptr;
char g_programName[256];
const void* g_runtimeBases[kMaxRuntimeModules];
int g_runtimeCount = 0;
std::uintptr_t g_mainStackLow = 0;
std::uintptr_t g_pageSize = 4096;
alignas(16) char g_altStack[kAltStackSize];
char g_excerpt[LogManager::kCrashExcerptCapacity];
// The thread that writes the report; a second crash waits for it instead of writing too.
std::atomic<long> g_reportingThread{0};
std::terminate_handler g_previousTerminate = nullptr;

void copyText(char* target, std::size_t capacity, const QByteArray& text)
{
    const std::size_t size = std::min<std::size_t>(text.size(), capacity - 1);
    std::memcpy(target, text.constData(), size);
    target[size] = '\0';
}

const char* baseName(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/')
            name = p + 1;
    }
    return name;
}

// One report line, formatted by hand into a fixed buffer and cut at 511 characters.
class LineWriter
{
public:
    explicit LineWriter(int fd)
        : m_fd(fd)
    { }

    LineWriter& text(const char* s)
    {
        while (*s && m_size < kLineLimit)
            m_line[m_size++] = *s++;
        return *this;
    }

    LineWriter& hex(std::uint64_t value, int minDigits)
    {
        appendNumber(m_line, m_size, kLineLimit, value, 16, minDigits);
        return *this;
    }

    LineWriter& dec(std::uint64_t value, int minDigits)
    {
        appendNumber(m_line, m_size, kLineLimit, value, 10, minDigits);
        return *this;
    }

    // A line that came out empty is left out together with its line end.
    void end()
    {
        if (m_size > 0) {
            m_line[m_size++] = '\r';
            m_line[m_size++] = '\n';
            raw(m_line, m_size);
        }
        m_size = 0;
    }

    void blank()
    {
        raw("\r\n", 2);
    }

    // Bytes as they are, such as the log's lines. After a refused write nothing more is written,
    // so that a report cut short holds no gap.
    void raw(const char* data, std::size_t size)
    {
        if (m_whole)
            m_whole = writeAll(m_fd, data, size);
    }

    // Every byte so far reached the file (none was refused by a full disk).
    bool whole() const
    {
        return m_whole;
    }

private:
    int m_fd;
    char m_line[kLineLimit + 2];
    std::size_t m_size = 0;
    bool m_whole = true;
};

void registers(const void* context, std::uintptr_t& ip, std::uintptr_t& sp)
{
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    ip = std::uintptr_t(uc->uc_mcontext.gregs[REG_RIP]);
    sp = std::uintptr_t(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__i386__)
    ip = std::uintptr_t(uc->uc_mcontext.gregs[REG_EIP]);
    sp = std::uintptr_t(uc->uc_mcontext.gregs[REG_ESP]);
#elif defined(__aarch64__)
    ip = std::uintptr_t(uc->uc_mcontext.pc);
    sp = std::uintptr_t(uc->uc_mcontext.sp);
#else
    (void)uc;
    ip = 0;
    sp = 0;
#endif
}

bool isStackOverflow(std::uintptr_t fault, std::uintptr_t sp)
{
    if (sp != 0 && fault + kStackSlack >= sp && fault <= sp + kStackSlack)
        return true;
    return g_mainStackLow != 0 && fault < g_mainStackLow + g_pageSize && fault + kMainStackGuardGap >= g_mainStackLow;
}

ExceptionKind classify(int signal, const siginfo_t* info, std::uintptr_t sp)
{
    // Codes of 0 or below come from kill/raise, not from the fault itself.
    const bool fromFault = info && info->si_code > 0;
    const int code = fromFault ? info->si_code : 0;
    switch (signal) {
    case SIGSEGV:
        return fromFault && isStackOverflow(std::uintptr_t(info->si_addr), sp) ? kStackOverflow : kAccessViolation;
    case SIGBUS: return code == BUS_ADRALN ? kDatatypeMisalignment : kInPageError;
    case SIGILL: return (code == ILL_PRVOPC || code == ILL_PRVREG) ? kPrivInstruction : kIllegalInstruction;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV: return kIntDivideByZero;
        case FPE_INTOVF: return kIntOverflow;
        case FPE_FLTDIV: return kFltDivideByZero;
        case FPE_FLTOVF: return kFltOverflow;
        case FPE_FLTUND: return kFltUnderflow;
        // An inexact result has no name the support service knows: it stays UNKNOWN.
        case FPE_FLTINV: return kFltInvalidOperation;
        case FPE_FLTSUB: return kArrayBoundsExceeded;
        default: break;
        }
        break;
    default: break;
    }
    return ExceptionKind{std::uint32_t(signal), "UNKNOWN"};
}

bool inRuntime(std::uintptr_t address)
{
    Dl_info dl{};
    if (address == 0 || !dladdr(reinterpret_cast<void*>(address), &dl))
        return false;
    for (int i = 0; i < g_runtimeCount; ++i) {
        if (dl.dli_fbase == g_runtimeBases[i])
            return true;
    }
    return false;
}

// The first frame from `start` on that lies outside the C and C++ runtime: the call of abort()
// or the throw. Return addresses are moved back into the call instruction, since a call that
// never returns may be the last instruction of its function. 0 when there is none.
std::uintptr_t firstCallOutsideRuntime(void* const* frames, int count, int start)
{
    for (int i = start; i < count; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        if (!inRuntime(address))
            return address - 1;
    }
    return 0;
}

// For a signal the process sent itself (abort, raise) the interrupted instruction lies in the C
// library; the report names the code that called it.
std::uintptr_t callerOfSelfSentSignal(std::uintptr_t ip)
{
    if (!inRuntime(ip))
        return ip;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    for (int i = 0; i < count; ++i) {
        if (reinterpret_cast<std::uintptr_t>(frames[i]) == ip) {
            const std::uintptr_t caller = firstCallOutsideRuntime(frames, count, i);
            return caller != 0 ? caller : ip;
        }
    }
    return ip;
}

void writeModuleLine(LineWriter& line, std::uintptr_t address)
{
    Dl_info dl{};
    const char* name = nullptr;
    if (address != 0 && dladdr(reinterpret_cast<void*>(address), &dl) && dl.dli_fbase) {
        if (dl.dli_fbase == g_programBase && g_programName[0])
            name = g_programName;
        else if (dl.dli_fname && dl.dli_fname[0])
            name = baseName(dl.dli_fname);
    }
    if (!name || !name[0]) {
        line.text("Module:        <unbekannt>").end();
        return;
    }
    const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(dl.dli_fbase);
    line.text("Module:        ").text(name).text("+0x").hex(std::uint32_t(offset), 1).end();
}

// A new file under the temporary name. What a crash that was killed while writing left there is
// removed first; anything else there (the start moves it aside) stays, and no report is written.
int createReportFile()
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(g_reportTempPath, kFlags, 0644);
    struct stat info = {};
    if (fd < 0 && errno == EEXIST && ::lstat(g_reportTempPath, &info) == 0 && datafile::isOwnFileOfOneName(info)
        && ::unlink(g_reportTempPath) == 0)
        fd = ::open(g_reportTempPath, kFlags, 0644);
    return fd;
}

void writeReport(const ExceptionKind& kind, std::uintptr_t address)
{
    if (!g_reportPath[0])
        return;
    const int fd = createReportFile();
    if (fd < 0)
        return;
    LineWriter line(fd);
    line.text(kReportHeader).end();
    // A report that has at least its first line is the program's, even when cut.
    const bool begun = line.whole();

    const CivilTime t = CivilTime::now();
    line.text("Timestamp:     ")
        .dec(std::uint64_t(t.year), 4)
        .text("-")
        .dec(t.month, 2)
        .text("-")
        .dec(t.day, 2)
        .text("T")
        .dec(t.hour, 2)
        .text(":")
        .dec(t.minute, 2)
        .text(":")
        .dec(t.second, 2)
        .text(".")
        .dec(t.millisecond, 3)
        .text("Z")
        .end();

    line.text("ExceptionCode: 0x").hex(kind.code, 8).text(" (").text(kind.name).text(")").end();
    line.text("ExceptionAddr: 0x").hex(address, int(2 * sizeof(void*))).end();
    writeModuleLine(line, address);
    line.text("AppVersion:    ").text(g_version).end();
    line.text("AppCommit:     ").text(g_commit).end();
    line.text("BuildTime:     ").text(g_buildTime).end();
    line.blank();
    line.text("--- Last 50 log lines ---").end();

    const std::size_t excerpt = LogManager::copyCrashExcerpt(g_excerpt, sizeof g_excerpt);
    if (excerpt > 0) {
        line.raw(g_excerpt, excerpt);
        line.blank();
    }
    // A full disk may refuse the bytes only when they go to the disk.
    const bool whole = line.whole() && (::fsync(fd) == 0 || errno == EINVAL);
    ::close(fd);
    bool placed = false;
    if (whole) {
        // The rename replaces the name alone: an earlier report, or a link, goes; what a link led
        // to stays as it was.
        placed = ::rename(g_reportTempPath, g_reportPath) == 0;
    } else if (begun) {
        // A report the full disk cut short is better than none, but never replaces an earlier,
        // whole one that is not sent yet.
        placed = ::renameat2(AT_FDCWD, g_reportTempPath, AT_FDCWD, g_reportPath, RENAME_NOREPLACE) == 0;
    }
    if (!placed)
        ::unlink(g_reportTempPath);
    // The new directory entry must reach the disk too, or a power cut can lose the report.
    const int folder = ::open(g_reportFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

long currentThreadId()
{
    return long(::syscall(SYS_gettid));
}

// Restoring the default action before raising keeps the exit status and the core dump of the
// signal; the raised signal stays pending until the handler returns.
void raiseWithDefaultAction(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

void onFatalSignal(int signal, siginfo_t* info, void* context)
{
    const long self = currentThreadId();
    long reporter = 0;
    if (g_reportingThread.compare_exchange_strong(reporter, self)) {
        std::uintptr_t ip = 0;
        std::uintptr_t sp = 0;
        registers(context, ip, sp);
        const ExceptionKind kind = classify(signal, info, sp);
        const bool selfSent =
            info && (info->si_code == SI_TKILL || info->si_code == SI_USER) && info->si_pid == ::getpid();
        writeReport(kind, selfSent ? callerOfSelfSentSignal(ip) : ip);
    } else if (reporter != self) {
        // Another thread writes the report and then ends the process; this one waits for that.
        const timespec pause{0, 10 * 1000 * 1000};
        for (int i = 0; i < 300; ++i)
            ::nanosleep(&pause, nullptr);
    }
    raiseWithDefaultAction(signal);
}

[[noreturn]] void onTerminate()
{
    long reporter = 0;
    if (g_reportingThread.compare_exchange_strong(reporter, currentThreadId())) {
        void* frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        int start = 0;
        while (start < count && !inRuntime(reinterpret_cast<std::uintptr_t>(frames[start])))
            ++start;
        writeReport(kCppException, firstCallOutsideRuntime(frames, count, start));
    }
    // The runtime's own handler names the exception on stderr and aborts; the SIGABRT that
    // follows finds the report written and only ends the process.
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

void rememberRuntimeModule(const char* symbol)
{
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info dl{};
    if (!address || !dladdr(address, &dl) || !dl.dli_fbase || g_runtimeCount >= kMaxRuntimeModules)
        return;
    for (int i = 0; i < g_runtimeCount; ++i) {
        if (g_runtimeBases[i] == dl.dli_fbase)
            return;
    }
    g_runtimeBases[g_runtimeCount++] = dl.dli_fbase;
}

void rememberProgram()
{
    Dl_info dl{};
    if (!dladdr(reinterpret_cast<void*>(&CrashHandler::install), &dl) || !dl.dli_fbase)
        return;
    g_programBase = dl.dli_fbase;
    // For the program itself the loader reports argv[0], which need not be its file name.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QFileInfo module(QFile::decodeName(dl.dli_fname ? dl.dli_fname : ""));
    const QString name = module.canonicalFilePath() == program.canonicalFilePath()
        ? QFileInfo(program.symLinkTarget()).fileName()
        : module.fileName();
    copyText(g_programName, sizeof g_programName, QFile::encodeName(name));
}

void rememberMainStack()
{
    g_pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attributes, &low, &size) == 0)
        g_mainStackLow = reinterpret_cast<std::uintptr_t>(low);
    pthread_attr_destroy(&attributes);
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A name of the program's own mark, which no file of the user's has.
QString reportTempPath()
{
    return CrashHandler::crashFilePath() + datafile::kTemporaryMark + QStringLiteral("neu");
}

// Whether `bytes` begin with the report's first line as a whole line: the header and a line end
// (the handler writes CR LF; LF is the same line). A text that only begins with the header, a
// note of the user's that goes on after it, is no report.
bool beginsAsReport(const QByteArray& bytes)
{
    const QByteArray header(kReportHeader);
    return bytes.startsWith(header + "\r\n") || bytes.startsWith(header + '\n');
}

// Whether `path` is a file of the report's own (see foreignEntryReason) that begins as the handler
// begins a report; only the beginning is read, however large the file is.
bool isReport(const QString& path)
{
    const datafile::FileBytes begin = datafile::readOwnFile(path, qint64(sizeof kReportHeader) + 1, true);
    return begin.status == datafile::ReadStatus::Ok && beginsAsReport(begin.bytes);
}

// Anything but a file of the report's own in its place (a pipe, a folder, a link of either kind to
// a file of the user's) is no report of this program: it is moved aside, so that it is neither
// offered nor sent as crash details, and said in the log. What a crash left under the temporary
// name is removed by the rule of every leftover (datafile::removeLeftover); anything there that is
// no file of this account's own of one name (a folder, a link, a second name of a user's file,
// another account's file) is moved aside, kept, so the next crash can write its report.
// Moves what lies at `path` aside and says so in the log: `place` names what the name is for,
// `reason` what lies there instead.
// Returns where it lies now; empty when it could not be moved.
QString setAsideForeign(const QString& path, const QString& place, const QString& reason)
{
    const datafile::SetAside aside = datafile::setAside(path);
    if (aside.ok) {
        qWarning().noquote()
            << QStringLiteral("[CrashHandler] Fremder Eintrag statt %1 (%2) beiseitegelegt: \"%3\"")
                   .arg(place, reason, aside.path);
    } else {
        qWarning().noquote()
            << QStringLiteral("[CrashHandler] Fremder Eintrag statt %1 (%2) nicht beiseitelegbar: \"%3\" (%4)")
                   .arg(place, reason, path, aside.error);
    }
    return aside.ok ? aside.path : QString();
}

// What this start set aside in the report's place, for the window to say.
QList<DataNotice> g_startNotices;

void setAsideForeignReport()
{
    const QString path = CrashHandler::crashFilePath();
    QString reason = datafile::foreignEntryReason(path, datafile::Names::OnlyOne);
    if (reason.isEmpty() && QFileInfo::exists(path) && !isReport(path))
        reason = QStringLiteral("kein Crash-Bericht");
    if (!reason.isEmpty()) {
        // A report kept under a second name too (a hard-link backup) looks like a report lost: the
        // window says where it went, or that it stays where it is.
        const QString aside = setAsideForeign(path, QStringLiteral("des Crash-Reports"), reason);
        g_startNotices.append(DataNotice::found(DataNotice::Kind::CrashReportSetAside, path,
                                                aside.isEmpty() ? QStringList() : QStringList{aside}));
    }
    const QString temp = reportTempPath();
    struct stat left = {};
    if (::lstat(QFile::encodeName(temp).constData(), &left) != 0)
        return;
    if (datafile::removeLeftover(temp))
        qInfo().noquote()
            << QStringLiteral("[CrashHandler] Rest eines abgebrochenen Berichts entfernt: \"%1\"").arg(temp);
    else if (!datafile::isOwnFileOfOneName(left)) {
        const QString what = datafile::foreignEntryReason(temp, datafile::Names::OnlyOne);
        setAsideForeign(temp, QStringLiteral("des Entwurfs des Crash-Reports"),
                        what.isEmpty() ? QStringLiteral("Datei eines anderen Kontos") : what);
    }
}

} // namespace

void CrashHandler::install()
{
    if (g_installed.exchange(true))
        return;

    QDir().mkpath(dataFolder());
    setAsideForeignReport();
    const QByteArray path = QFile::encodeName(crashFilePath());
    // A path that does not fit is not cut to another file's name; the report is left out.
    const QByteArray tempPath = QFile::encodeName(reportTempPath());
    if (std::size_t(tempPath.size()) < sizeof g_reportTempPath) {
        copyText(g_reportPath, sizeof g_reportPath, path);
        copyText(g_reportTempPath, sizeof g_reportTempPath, tempPath);
        copyText(g_reportFolder, sizeof g_reportFolder, QFile::encodeName(dataFolder()));
    }
    copyText(g_version, sizeof g_version, AppInfo::version().toUtf8());
    copyText(g_commit, sizeof g_commit, AppInfo::commitSha().toUtf8());
    copyText(g_buildTime, sizeof g_buildTime, AppInfo::buildTime().toUtf8());
    rememberProgram();
    rememberRuntimeModule("abort");
    rememberRuntimeModule("__cxa_throw");
    rememberRuntimeModule("_Unwind_RaiseException");
    rememberMainStack();
    // The first backtrace loads the unwinder; later ones, in a handler, must not.
    void* frames[4];
    backtrace(frames, 4);

    stack_t altStack = {};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof g_altStack;
    ::sigaltstack(&altStack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A second fatal signal for this thread waits until the report is written, instead of
    // ending the process half-way through it.
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
    g_previousTerminate = std::set_terminate(onTerminate);

    qInfo() << "[CrashHandler] installiert (Linux sigaction SIGSEGV/SIGBUS/SIGILL/SIGFPE/SIGABRT, std::set_terminate) —"
            << "Crash-Reports landen in" << crashFilePath();
}

namespace {

// The stack is switched off before its memory goes, so a late signal never lands in freed memory.
struct ThreadAltStack
{
    std::unique_ptr<char[]> memory;

    ~ThreadAltStack()
    {
        if (!memory)
            return;
        stack_t off = {};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
};

} // namespace

void CrashHandler::prepareThread()
{
    thread_local ThreadAltStack threadStack;
    if (threadStack.memory)
        return;
    threadStack.memory = std::make_unique<char[]>(kAltStackSize);
    stack_t altStack = {};
    altStack.ss_sp = threadStack.memory.get();
    altStack.ss_size = kAltStackSize;
    if (::sigaltstack(&altStack, nullptr) != 0)
        threadStack.memory.reset();
}

bool CrashHandler::hasUnsentCrash()
{
    return isReport(crashFilePath());
}

QString CrashHandler::readCrashReport()
{
    const datafile::FileBytes file = datafile::readOwnFile(crashFilePath(), kMaxReportBytes, true);
    if (file.status != datafile::ReadStatus::Ok || !beginsAsReport(file.bytes))
        return QString();
    QByteArray bytes = file.bytes;
    if (file.cut) {
        // Whole lines only, and a mark that says the rest is missing.
        const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
        if (lastLineEnd >= 0)
            bytes.truncate(lastLineEnd + 1);
        bytes +=
            "--- gekuerzt: der Bericht ist groesser als " + QByteArray::number(kMaxReportBytes / 1024) + " KiB ---\n";
    }
    // Read as text: the report's CR LF line ends become LF.
    return QString::fromUtf8(bytes.replace('\r', QByteArray()));
}

void CrashHandler::clearCrashReport()
{
    // Only the report the program wrote goes; anything else at its name is no report of its own.
    const QString path = crashFilePath();
    const QString notOwn = datafile::notOwnFileReason(path);
    if (!notOwn.isEmpty())
        qWarning().noquote() << "[Absturz] Bleibt, da nicht des Programms:" << path << notOwn;
    else
        datafile::removeOwnFile(path);
}

QList<DataNotice> CrashHandler::startNotices()
{
    return g_startNotices;
}

QString CrashHandler::crashFilePath()
{
    return dataFolder() + QStringLiteral("/crash.txt");
}

} // namespace klarvis
