// The set-up scripts against scripted package tools: scripts/install-deps.sh with a dpkg-query and
// an apt-get that answer from a table and count their calls, and run.sh then test.sh with a cmake
// that records how the build folder is configured. The package list itself is checked against
// what the build, the package and the benchmarks use.

#include "fixtures/test_timeouts.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <tuple>
#include <utility>

#include <sched.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QString sourceDir = QStringLiteral(KLARVIS_SOURCE_DIR);

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool writeText(const QString& path, const QString& text, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The words of a shell array `name=( ... )` in a script, comments left out.
QStringList shellArray(const QString& script, const QString& name)
{
    const qsizetype start = script.indexOf(name + QStringLiteral("=("));
    const qsizetype end = script.indexOf(QStringLiteral("\n)"), start);
    if (start < 0 || end < 0)
        return {};
    QStringList words;
    const QStringList lines = script.mid(start + name.size() + 2, end - start - name.size() - 2).split('\n');
    for (const QString& line : lines)
        words += line.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
    return words;
}

QStringList listedPackages()
{
    return shellArray(readText(sourceDir + QStringLiteral("/scripts/install-deps.sh")), QStringLiteral("packages"));
}

QStringList lines(const QString& path)
{
    return readText(path).split('\n', Qt::SkipEmptyParts);
}

// What dpkg-query prints for `arguments`, one entry a line.
QStringList dpkgQuery(const QStringList& arguments)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), arguments);
    if (!dpkg.waitForFinished(klarvis::test::scaledMs(60000)))
        return {};
    return QString::fromUtf8(dpkg.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The package that installed the file `path` (or the file behind it).
QString ownerOf(const QString& path)
{
    for (const QString& p : {path, QFileInfo(path).canonicalFilePath()}) {
        const QStringList owners = dpkgQuery({QStringLiteral("-S"), p});
        if (!owners.isEmpty())
            return owners.first().section(':', 0, 0).section(',', 0, 0);
    }
    return {};
}

// `environment` with the "NAME=value" entries of `env` set.
QProcessEnvironment withEntries(QProcessEnvironment environment, const QStringList& env)
{
    for (const QString& entry : env)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return environment;
}

// Runs `program` in `dir` with `environment`: its standard output and error, or a null string
// when it failed or hung.
QString runWith(const QString& dir, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(dir);
    process.setProcessEnvironment(environment);
    // Where it was, should CTest end the test at its limit: it shows what was said.
    qInfo().noquote() << "running" << program << arguments.join(' ');
    process.start(program, arguments);
    // Bounds a hang only.
    const bool finished = process.waitForFinished(klarvis::test::scaledMs(240000));
    const QString text = QString::fromUtf8(process.readAll());
    if (!finished)
        process.kill();
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return text.isNull() ? QStringLiteral("") : text;
    qInfo().noquote() << program << arguments.join(' ') << "said:" << text;
    return {};
}

// Runs `program` in `dir` with `env` added; its standard output and error, or a null string when it
// failed or hung.
QString runIn(const QString& dir, const QString& program, const QStringList& arguments, const QStringList& env = {})
{
    return runWith(dir, program, arguments, withEntries(QProcessEnvironment::systemEnvironment(), env));
}

// The test's environment less the suite's own factor, limits and jobs, and `env` set.
QProcessEnvironment cleanEnvironment(const QStringList& env)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"KLARVIS_TEST_TIMEOUT_FACTOR", "KLARVIS_TEST_CONFIGURED_FACTOR", "KLARVIS_TEST_FUNCTION_SECONDS",
          "QTEST_FUNCTION_TIMEOUT", "KLARVIS_JOBS", "KLARVIS_TEST_WAITS_END_MS"})
        environment.remove(QString::fromLatin1(name));
    return withEntries(environment, env);
}

// Runs `program` in `dir` with the clean environment and `env` set; its standard output and
// error, or a null string when it failed or hung.
QString runClean(const QString& dir, const QString& program, const QStringList& arguments, const QStringList& env = {})
{
    return runWith(dir, program, arguments, cleanEnvironment(env));
}

// A test program that is to fail, run through tests/run_isolated.sh with the clean environment
// and `env` set: what it said, whether it ended by itself with a failure (neither a crash nor Qt
// Test's abort at a function's limit), and how long it took in ms.
struct FailingRun
{
    QString said;
    bool failed = false;
    qint64 failedAtMs = -1; // when the first failure was written, from the start; -1 without one
};

FailingRun runFailing(const QStringList& arguments, const QStringList& env)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(cleanEnvironment(env));
    // A group of its own, so that ending a hang ends the test program below the script too.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    QElapsedTimer clock;
    clock.start();
    process.start(sourceDir + QStringLiteral("/tests/run_isolated.sh"), arguments);
    FailingRun run;
    // Read as it comes, so that the moment of the failure is known apart from what the script
    // does after its test ended. The bound ends a hang only.
    QByteArray said;
    const qint64 boundMs = klarvis::test::scaledMs(240000);
    while (process.state() != QProcess::NotRunning && clock.elapsed() < boundMs) {
        process.waitForReadyRead(50);
        said += process.readAll();
        if (run.failedAtMs < 0 && said.contains("FAIL!  : "))
            run.failedAtMs = clock.elapsed();
    }
    const bool finished = process.state() == QProcess::NotRunning;
    if (!finished) {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(klarvis::test::scaledMs(10000));
    }
    said += process.readAll();
    run.said = QString::fromUtf8(said);
    run.failed = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1;
    return run;
}

// The first processor this process may run on.
int firstAllowedCpu()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0)
        return 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            return cpu;
    }
    return 0;
}

// A CMake project of its own with the suite's time limits (tests/limits): `body` between the
// inclusion of their functions and the folder that sets them when ctest reads the tests.
bool writeLimitsProject(const QString& dir, const QString& body)
{
    return QDir().mkpath(dir)
        && writeText(dir + QStringLiteral("/CMakeLists.txt"),
                     QStringLiteral(R"(cmake_minimum_required(VERSION 3.25)
project(limits NONE)
enable_testing()
include(%1/tests/limits/limits.cmake)
%2
klarvis_check_test_limits()
add_subdirectory(%1/tests/limits limits)
)")
                         .arg(sourceDir, body));
}

// Each test's limit in seconds as ctest reads them in `build` with `env`.
QMap<QString, double> ctestLimits(const QString& build, const QStringList& env)
{
    const QString listed = runClean(build, QStringLiteral("ctest"), {QStringLiteral("--show-only=json-v1")}, env);
    QMap<QString, double> limits;
    const QJsonArray tests = QJsonDocument::fromJson(listed.toUtf8()).object().value("tests").toArray();
    for (const QJsonValue& test : tests) {
        double limit = 0;
        for (const QJsonValue& property : test.toObject().value("properties").toArray()) {
            if (property.toObject().value("name").toString() == QLatin1String("TIMEOUT"))
                limit = property.toObject().value("value").toDouble();
        }
        limits.insert(test.toObject().value("name").toString(), limit);
    }
    return limits;
}

// Package tools in a folder that goes first on PATH. dpkg-query answers from "status" (one
// "name want flag state" a line) in the format asked for; apt-get fails on the package lists' lock
// as often as "lists-locked" says ("always": for good), and on a download when "offline" exists;
// sleep returns at once; sudo drops the caller's environment as sudo's env_reset does; id reports
// the account FAKE_UID names, when set. Every call is a line in "<tool>.calls", apt-get's with the
// DEBIAN_FRONTEND it saw.
class PackageTools
{
public:
    PackageTools()
    {
        const QString bin = m_dir.path();
        writeText(bin + QStringLiteral("/dpkg-query"), QStringLiteral(R"sh(#!/bin/bash
echo "$*" >>"$FAKE_DIR/dpkg-query.calls"
format='${Package}\t${Status}\n'
names=()
while [ $# -gt 0 ]; do
  case $1 in
    -f | --showformat) format=$2; shift ;;
    -f=* | --showformat=*) format=${1#*=} ;;
    -*) ;;
    *) names+=("$1") ;;
  esac
  shift
done
rc=0
for name in "${names[@]}"; do
  status=$(awk -v n="$name" '$1 == n { print $2, $3, $4 }' "$FAKE_DIR/status")
  if [ -z "$status" ]; then
    echo "dpkg-query: no packages found matching $name" >&2
    rc=1
    continue
  fi
  out=${format//'${Package}'/$name}
  printf "${out//'${Status}'/$status}"
done
exit $rc
)sh"),
                  true);
        writeText(bin + QStringLiteral("/apt-get"), QStringLiteral(R"sh(#!/bin/bash
echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$FAKE_DIR/apt-get.calls"
locked=$(cat "$FAKE_DIR/lists-locked" 2>/dev/null || echo 0)
case " $* " in
  *" update "*)
    if [ "$locked" = always ] || [ "$locked" -gt 0 ]; then
      [ "$locked" = always ] || echo $((locked - 1)) >"$FAKE_DIR/lists-locked"
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
      exit 100
    fi
    if [ -e "$FAKE_DIR/offline" ]; then
      echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
      exit 100
    fi ;;
esac
exit 0
)sh"),
                  true);
        writeText(bin + QStringLiteral("/sleep"),
                  QStringLiteral("#!/bin/sh\necho \"$*\" >>\"$FAKE_DIR/sleep.calls\"\n"), true);
        // Keeps PATH (as secure_path would hold the system folders) and the fakes' own folder.
        writeText(bin + QStringLiteral("/sudo"),
                  QStringLiteral("#!/bin/sh\necho \"$*\" >>\"$FAKE_DIR/sudo.calls\"\n"
                                 "exec env -i PATH=\"$PATH\" FAKE_DIR=\"$FAKE_DIR\" \"$@\"\n"),
                  true);
        writeText(bin + QStringLiteral("/id"), QStringLiteral(R"sh(#!/bin/sh
if [ -n "${FAKE_UID:-}" ] && [ "$1" = -u ]; then echo "$FAKE_UID"; exit 0; fi
exec /usr/bin/id "$@"
)sh"),
                  true);
        QStringList status;
        for (const QString& p : listedPackages())
            status << p + QStringLiteral(" install ok installed");
        setStatus(status);
    }

    bool valid() const
    {
        return m_dir.isValid();
    }
    QString path(const QString& name) const
    {
        return m_dir.filePath(name);
    }
    void setStatus(const QStringList& status)
    {
        writeText(path(QStringLiteral("status")), status.join('\n') + '\n');
    }
    // Sets the state of `package` ("install ok half-configured"); an empty state removes it.
    void setState(const QString& package, const QString& state)
    {
        QStringList status = lines(path(QStringLiteral("status")));
        status.removeIf([&](const QString& l) { return l.section(' ', 0, 0) == package; });
        if (!state.isEmpty())
            status << package + ' ' + state;
        setStatus(status);
    }
    QStringList calls(const QString& tool) const
    {
        return lines(path(tool + QStringLiteral(".calls")));
    }
    // From now on PATH holds these tools and, of the system's, only what install-deps.sh uses:
    // no sudo, wherever the system has one.
    bool leaveOutSudo()
    {
        const QString bin = path(QStringLiteral("no-sudo"));
        if (!QDir().mkpath(bin))
            return false;
        for (const QString& tool : QDir(m_dir.path()).entryList(QDir::Files | QDir::Executable)) {
            if (tool != QLatin1String("sudo") && !QFile::link(path(tool), bin + '/' + tool))
                return false;
        }
        for (const char* tool : {"bash", "env", "awk", "mktemp", "rm", "cat", "grep", "readlink"}) {
            const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            if (program.isEmpty() || !QFile::link(program, bin + '/' + QString::fromLatin1(tool)))
                return false;
        }
        m_path = bin;
        return true;
    }
    // Runs a script of the tree with these tools first on PATH; false when it failed or hung.
    bool run(const QString& script, const QStringList& env = {}, QString* output = nullptr,
             const QStringList& arguments = {})
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList environment = QProcess::systemEnvironment();
        // Not this test's own jobs and factor (CTest's): a row gives those it means.
        environment.removeIf([](const QString& e) {
            return e.startsWith(QLatin1String("PATH=")) || e.startsWith(QLatin1String("KLARVIS_JOBS="))
                || e.startsWith(QLatin1String("KLARVIS_TEST_TIMEOUT_FACTOR="));
        });
        environment << QStringLiteral("PATH=")
                + (m_path.isEmpty() ? m_dir.path() + ':' + qEnvironmentVariable("PATH") : m_path)
                    << QStringLiteral("FAKE_DIR=") + m_dir.path() << env;
        process.setEnvironment(environment);
        qInfo().noquote() << "running" << m_launcher.join(' ') << script << arguments.join(' ');
        if (m_launcher.isEmpty())
            process.start(sourceDir + '/' + script, arguments);
        else
            process.start(m_launcher.first(), m_launcher.mid(1) + QStringList{sourceDir + '/' + script} + arguments);
        // Bounds a hang only: the scripts wait for nothing here.
        const bool finished = process.waitForFinished(klarvis::test::scaledMs(240000));
        const QString text = QString::fromUtf8(process.readAll());
        if (output)
            *output = text;
        if (!finished)
            process.kill();
        const bool ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!ok)
            qInfo().noquote() << script << "said:" << text;
        return ok;
    }

    // The scripts run through this program and its arguments from now on (taskset, say).
    void setLauncher(const QStringList& launcher)
    {
        m_launcher = launcher;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QStringList m_launcher;
};

} // namespace

class TestSetupScripts : public QObject
{
    Q_OBJECT

private slots:
    // Later runs start at once: one look at dpkg's list, and apt only for what is missing. A
    // package waiting for a trigger, or held at its version, is installed.
    void installAsksDpkgOnceAndAptOnlyForWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("states"); // "package|state", an empty state: unknown to dpkg
        QTest::addColumn<QStringList>("installed");
        QTest::newRow("everything there") << QStringList() << QStringList();
        QTest::newRow("triggers pending, awaited, held")
            << QStringList{"cmake|install ok triggers-pending", "python3|install ok triggers-awaited",
                           "openssl|hold ok installed"}
            << QStringList();
        QTest::newRow("missing, half configured, removed")
            << QStringList{"qt6-base-dev|install ok half-configured", "libmd4c-dev|",
                           "openssl|deinstall ok config-files", "cmake|install ok triggers-pending"}
            << QStringList{"qt6-base-dev", "libmd4c-dev", "openssl"};
    }

    void installAsksDpkgOnceAndAptOnlyForWhatIsMissing()
    {
        QFETCH(QStringList, states);
        QFETCH(QStringList, installed);
        PackageTools tools;
        QVERIFY(tools.valid());
        for (const QString& s : states)
            tools.setState(s.section('|', 0, 0), s.section('|', 1));

        QVERIFY(tools.run(QStringLiteral("scripts/install-deps.sh")));
        QCOMPARE(tools.calls(QStringLiteral("dpkg-query")).size(), 1);
        const QStringList apt = tools.calls(QStringLiteral("apt-get"));
        if (installed.isEmpty()) {
            QCOMPARE(apt, QStringList());
            return;
        }
        QCOMPARE(apt.size(), 2);
        QVERIFY2(apt[0].contains(QLatin1String(" update")), qPrintable(apt[0]));
        QStringList asked = apt[1].split(' ');
        QVERIFY2(asked.contains(QLatin1String("install")), qPrintable(apt[1]));
        asked = asked.mid(asked.indexOf(QLatin1String("--no-install-recommends")) + 1);
        std::sort(asked.begin(), asked.end());
        std::sort(installed.begin(), installed.end());
        QCOMPARE(asked, installed);
    }

    // Root installs directly, another account through sudo, and a package's questions stay off
    // either way: sudo drops the caller's environment. Without sudo (a Debian installed with a
    // root password) nothing is tried, and the message says how root installs them with su.
    void installAsRootThroughSudoOrSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("hasSudo");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("sudoCalls");
        QTest::newRow("root") << "0" << true << true << 0;
        QTest::newRow("account with sudo") << "1000" << true << true << 2;
        QTest::newRow("account without sudo") << "1000" << false << false << 0;
        QTest::newRow("root without sudo") << "0" << false << true << 0;
    }

    void installAsRootThroughSudoOrSaysWhatToDo()
    {
        QFETCH(QString, uid);
        QFETCH(bool, hasSudo);
        QFETCH(bool, succeeds);
        QFETCH(int, sudoCalls);
        PackageTools tools;
        QVERIFY(tools.valid());
        tools.setState(QStringLiteral("libmd4c-dev"), QString());
        if (!hasSudo)
            QVERIFY(tools.leaveOutSudo());

        QString output;
        QCOMPARE(tools.run(QStringLiteral("scripts/install-deps.sh"), {QStringLiteral("FAKE_UID=") + uid}, &output),
                 succeeds);
        QCOMPARE(tools.calls(QStringLiteral("sudo")).size(), sudoCalls);
        const QStringList apt = tools.calls(QStringLiteral("apt-get"));
        if (!succeeds) {
            QCOMPARE(apt, QStringList());
            QVERIFY2(output.contains(QLatin1String("libmd4c-dev")), qPrintable(output));
            const QString self = QFileInfo(sourceDir + QStringLiteral("/scripts/install-deps.sh")).canonicalFilePath();
            QVERIFY2(output.contains(QStringLiteral("su -c ") + self), qPrintable(output));
            return;
        }
        QCOMPARE(apt.size(), 2);
        for (const QString& call : apt)
            QVERIFY2(call.startsWith(QLatin1String("DEBIAN_FRONTEND=noninteractive ")), qPrintable(call));
    }

    // A package manager run in the background (the daily update) holds the package lists' lock,
    // which apt's lock timeout does not cover: the set-up waits for it, and for nothing else.
    void installWaitsForThePackageListsLock_data()
    {
        QTest::addColumn<QString>("locked");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("waited");
        QTest::newRow("lock freed after three tries") << "3" << false << true << true;
        QTest::newRow("lock never freed") << "always" << false << false << true;
        QTest::newRow("no network") << "0" << true << false << false;
    }

    void installWaitsForThePackageListsLock()
    {
        QFETCH(QString, locked);
        QFETCH(bool, offline);
        QFETCH(bool, succeeds);
        QFETCH(bool, waited);
        PackageTools tools;
        QVERIFY(tools.valid());
        tools.setState(QStringLiteral("libmd4c-dev"), QString());
        QVERIFY(writeText(tools.path(QStringLiteral("lists-locked")), locked));
        if (offline)
            QVERIFY(writeText(tools.path(QStringLiteral("offline")), QString()));

        QString output;
        QCOMPARE(tools.run(QStringLiteral("scripts/install-deps.sh"), {}, &output), succeeds);
        const QStringList apt = tools.calls(QStringLiteral("apt-get"));
        const QStringList sleeps = tools.calls(QStringLiteral("sleep"));
        QCOMPARE(!sleeps.isEmpty(), waited);
        if (locked == QLatin1String("3"))
            QCOMPARE(sleeps.size(), 3);
        QCOMPARE(!apt.isEmpty() && apt.last().contains(QLatin1String("libmd4c-dev")), succeeds);
        if (!succeeds) // what apt said reaches the user
            QVERIFY2(output.contains(QLatin1String("E: ")), qPrintable(output));
        if (locked == QLatin1String("always")) // the wait is bounded
            QVERIFY2(sleeps.size() < 1000, qPrintable(QString::number(sleeps.size())));
    }

    // run.sh and then test.sh, as the README orders them, share one configuration of the build
    // folder, with warnings as errors as the tests want: the second builds nothing again.
    void runThenTestShareOneConfiguration()
    {
        PackageTools tools;
        QVERIFY(tools.valid());
        QVERIFY(writeText(tools.path(QStringLiteral("cmake")), QStringLiteral(R"sh(#!/bin/bash
echo "$*" >>"$FAKE_DIR/cmake.calls"
build="" werror=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) exit 0 ;;
    -B) build=$2; shift ;;
    -DKLARVIS_WERROR=*) werror=${1#*=} ;;
  esac
  shift
done
mkdir -p "$build" && touch "$build/build.ninja" "$build/CMakeCache.txt"
if [ -n "$werror" ]; then
  { grep -v '^KLARVIS_WERROR:' "$build/CMakeCache.txt"; echo "KLARVIS_WERROR:BOOL=$werror"; } >"$build/cache.new"
  mv "$build/cache.new" "$build/CMakeCache.txt"
fi
)sh"),
                          true));
        QVERIFY(writeText(tools.path(QStringLiteral("ctest")), QStringLiteral("#!/bin/sh\n"), true));
        const QString build = tools.path(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(writeText(build + QStringLiteral("/klarvis"), QStringLiteral("#!/bin/sh\n"), true));
        const QStringList env{QStringLiteral("KLARVIS_BUILD_DIR=") + build};

        QVERIFY(tools.run(QStringLiteral("scripts/run.sh"), env));
        QVERIFY(tools.run(QStringLiteral("scripts/test.sh"), env));
        QStringList configures = tools.calls(QStringLiteral("cmake"));
        configures.removeIf([](const QString& c) { return c.startsWith(QLatin1String("--build")); });
        QCOMPARE(configures.size(), 1);
        QVERIFY2(lines(build + QStringLiteral("/CMakeCache.txt")).contains(QLatin1String("KLARVIS_WERROR:BOOL=ON")),
                 qPrintable(configures.join('\n')));
    }

    // A run in which ctest finds no test at all (a broken configuration, a filter that matches
    // nothing) fails instead of passing.
    void testCommandFailsWithoutTests()
    {
        PackageTools tools;
        QVERIFY(tools.valid());
        QVERIFY(writeText(tools.path(QStringLiteral("cmake")), QStringLiteral("#!/bin/sh\n"), true));
        const QString build = tools.path(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(writeText(build + QStringLiteral("/build.ninja"), QString()));
        QString output;
        QVERIFY2(!tools.run(QStringLiteral("scripts/test.sh"), {QStringLiteral("KLARVIS_BUILD_DIR=") + build}, &output),
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("No tests were found")), qPrintable(output));
    }

    // The README's test command runs every test but the long ones, the long command only those,
    // and CI both from one build, failing when either set fails.
    void testCommandsRunTheirSet_data()
    {
        const QString everyday = QStringLiteral("--label-exclude ^long$");
        const QString longSet = QStringLiteral("--label-regex ^long$");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("failingSet");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<bool>("passes");
        QTest::newRow("everyday") << "scripts/test.sh"
                                  << "" << QStringList{everyday} << true;
        QTest::newRow("long") << "scripts/test-long.sh"
                              << "" << QStringList{longSet} << true;
        QTest::newRow("CI") << ".ci/run"
                            << "" << QStringList{everyday, longSet} << true;
        QTest::newRow("CI, everyday set fails") << ".ci/run" << everyday << QStringList{everyday, longSet} << false;
        QTest::newRow("CI, long set fails") << ".ci/run" << longSet << QStringList{everyday, longSet} << false;
    }

    void testCommandsRunTheirSet()
    {
        QFETCH(QString, script);
        QFETCH(QString, failingSet);
        QFETCH(QStringList, sets);
        QFETCH(bool, passes);
        PackageTools tools;
        QVERIFY(tools.valid());
        QVERIFY(writeText(tools.path(QStringLiteral("cmake")),
                          QStringLiteral("#!/bin/sh\necho \"$*\" >>\"$FAKE_DIR/cmake.calls\"\n"), true));
        QVERIFY(writeText(tools.path(QStringLiteral("ctest")), QStringLiteral(R"sh(#!/bin/bash
args="$*"
echo "$args" >>"$FAKE_DIR/ctest.calls"
[ -z "$FAILING_SET" ] || [ "${args%"$FAILING_SET"*}" = "$args" ]
)sh"),
                          true));
        const QString build = tools.path(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(writeText(build + QStringLiteral("/build.ninja"), QString()));
        QString output;
        QCOMPARE(tools.run(script,
                           {QStringLiteral("KLARVIS_BUILD_DIR=") + build, QStringLiteral("FAILING_SET=") + failingSet},
                           &output),
                 passes);
        QStringList ran;
        for (const QString& call : tools.calls(QStringLiteral("ctest"))) {
            // What it reads afterwards of the set: the tests' limits.
            if (call.startsWith(QLatin1String("--show-only")))
                continue;
            QVERIFY2(call.contains(QLatin1String("--no-tests=error")), qPrintable(call));
            // Each set within its bound.
            QVERIFY2(call.contains(QRegularExpression(QStringLiteral("--stop-time \\d\\d:\\d\\d:\\d\\d "))),
                     qPrintable(call));
            ran << call.mid(call.indexOf(QLatin1String("--label-")));
        }
        QCOMPARE(ran, sets);
        QCOMPARE(tools.calls(QStringLiteral("cmake")).filter(QRegularExpression(QStringLiteral("^--build "))).size(),
                 1);
    }

    // build.sh and test.sh build and run as many jobs as KLARVIS_JOBS says, else one per core
    // they may use. test.sh grows the tests' limits by the factor the caller gives, else by one
    // from the cores and the load it finds: at least four times on one core.
    void testCommandTakesJobsAndFactor_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<bool>("oneCore");
        QTest::addColumn<int>("jobs"); // 0: one per core
        QTest::addColumn<int>("leastFactor");
        QTest::addColumn<int>("mostFactor");
        QTest::addColumn<bool>("passes");
        QTest::newRow("one job per core") << QStringList() << false << 0 << 1 << 10 << true;
        QTest::newRow("fewer jobs") << QStringList{QStringLiteral("KLARVIS_JOBS=3")} << false << 3 << 1 << 10 << true;
        QTest::newRow("factor given") << QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=5")} << false << 0 << 5
                                      << 5 << true;
        QTest::newRow("factor past the cap")
            << QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=40")} << false << 0 << 10 << 10 << true;
        QTest::newRow("one core") << QStringList() << true << 1 << 4 << 10 << true;
        QTest::newRow("jobs no number") << QStringList{QStringLiteral("KLARVIS_JOBS=viele")} << false << 0 << 0 << 0
                                        << false;
        QTest::newRow("factor no number")
            << QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=0")} << false << 0 << 0 << 0 << false;
    }

    void testCommandTakesJobsAndFactor()
    {
        QFETCH(QStringList, env);
        QFETCH(bool, oneCore);
        QFETCH(int, jobs);
        QFETCH(int, leastFactor);
        QFETCH(int, mostFactor);
        QFETCH(bool, passes);
        PackageTools tools;
        QVERIFY(tools.valid());
        QVERIFY(writeText(tools.path(QStringLiteral("cmake")),
                          QStringLiteral("#!/bin/sh\necho \"$*\" >>\"$FAKE_DIR/cmake.calls\"\n"), true));
        QVERIFY(writeText(
            tools.path(QStringLiteral("ctest")),
            QStringLiteral(
                "#!/bin/sh\necho \"$* factor=${KLARVIS_TEST_TIMEOUT_FACTOR:-}\" >>\"$FAKE_DIR/ctest.calls\"\n"),
            true));
        const QString build = tools.path(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(writeText(build + QStringLiteral("/build.ninja"), QString()));
        if (oneCore)
            tools.setLauncher({QStringLiteral("taskset"), QStringLiteral("-c"), QString::number(firstAllowedCpu())});
        if (jobs == 0) {
            jobs = runClean(sourceDir, QStringLiteral("nproc"), {}).trimmed().toInt();
            QVERIFY(jobs > 0);
        }

        QString output;
        QCOMPARE(tools.run(QStringLiteral("scripts/test.sh"),
                           env + QStringList{QStringLiteral("KLARVIS_BUILD_DIR=") + build}, &output),
                 passes);
        const QStringList builds =
            tools.calls(QStringLiteral("cmake")).filter(QRegularExpression(QStringLiteral("^--build ")));
        const QStringList runs =
            tools.calls(QStringLiteral("ctest")).filter(QRegularExpression(QStringLiteral("--no-tests=error")));
        if (!passes) {
            // Said, and refused before anything was built.
            QVERIFY2(output.contains(QLatin1String("positive ganze Zahl")), qPrintable(output));
            QVERIFY(builds.isEmpty());
            return;
        }
        QCOMPARE(builds.size(), 1);
        QVERIFY2(builds.first().contains(QStringLiteral("--parallel %1").arg(jobs)), qPrintable(builds.first()));
        QCOMPARE(runs.size(), 1);
        QVERIFY2(runs.first().contains(QStringLiteral("--parallel %1 ").arg(jobs)), qPrintable(runs.first()));
        const int factor = runs.first().section(QStringLiteral("factor="), 1).toInt();
        QVERIFY2(factor >= leastFactor && factor <= mostFactor, qPrintable(runs.first()));
        QVERIFY2(output.contains(QStringLiteral("Zeitgrenzen der Tests mal %1").arg(factor)), qPrintable(output));
    }

    // A test process takes the build's factor times the caller's, no more than the cap, and Qt
    // Test's limit of one function grows with it.
    void isolatedTestTakesTheCallersFactor_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("seen"); // the factor, then Qt Test's limit in milliseconds
        QTest::newRow("none") << QStringList() << "1 300000";
        QTest::newRow("the build's") << QStringList{QStringLiteral("KLARVIS_TEST_CONFIGURED_FACTOR=4")} << "4 1200000";
        QTest::newRow("the build's and the caller's") << QStringList{QStringLiteral("KLARVIS_TEST_CONFIGURED_FACTOR=4"),
                                                                     QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=2")}
                                                      << "8 2400000";
        QTest::newRow("past the cap") << QStringList{QStringLiteral("KLARVIS_TEST_CONFIGURED_FACTOR=4"),
                                                     QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=5")}
                                      << "10 3000000";
        QTest::newRow("the caller's past the cap")
            << QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=40")} << "10 3000000";
        QTest::newRow("a function held longer") << QStringList{QStringLiteral("KLARVIS_TEST_CONFIGURED_FACTOR=1"),
                                                               QStringLiteral("KLARVIS_TEST_FUNCTION_SECONDS=1000"),
                                                               QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=3")}
                                                << "3 3000000";
        QTest::newRow("the caller's no number") << QStringList{QStringLiteral("KLARVIS_TEST_CONFIGURED_FACTOR=4"),
                                                               QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=zwei")}
                                                << "4 1200000";
    }

    void isolatedTestTakesTheCallersFactor()
    {
        QFETCH(QStringList, env);
        QFETCH(QString, seen);
        const QString output =
            runClean(sourceDir, sourceDir + QStringLiteral("/tests/run_isolated.sh"),
                     {QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("echo \"said $KLARVIS_TEST_TIMEOUT_FACTOR $QTEST_FUNCTION_TIMEOUT\"")},
                     env);
        QVERIFY2(output.contains(QStringLiteral("said ") + seen + '\n'), qPrintable(output));
    }

    // Where CTest runs a test, its own waits end by seven eighths of its limit and Qt Test's limit
    // of one function comes before CTest's, however large the factor: a wait that fails under
    // load says its own message instead of running into the limit. A test started by another
    // keeps the earlier end; without a limit a wait grows by the factor alone.
    void isolatedTestEndsItsWaitsBeforeItsLimit_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<qint64>("leastWait"); // of a wait of 60 s, in ms
        QTest::addColumn<qint64>("mostWait");
        QTest::addColumn<QString>("function"); // Qt Test's limit of one function, in ms
        const QString factorTen = QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=10");
        QTest::newRow("no limit") << QStringList{factorTen} << 600000LL << 600000LL << "3000000";
        QTest::newRow("the everyday ceiling")
            << QStringList{factorTen, QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=480")} << 400000LL << 420000LL
            << "450000";
        QTest::newRow("a limit above the wait") << QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=2"),
                                                               QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=480")}
                                                << 120000LL << 120000LL << "450000";
        const qint64 soon = QDateTime::currentMSecsSinceEpoch() + 100000;
        QTest::newRow("inside a test that ends sooner")
            << QStringList{factorTen, QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=480"),
                           QStringLiteral("KLARVIS_TEST_WAITS_END_MS=%1").arg(soon)}
            << 60000LL << 100000LL << "450000";
        QTest::newRow("the limit no number")
            << QStringList{factorTen, QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=viel")} << 600000LL << 600000LL
            << "3000000";
    }

    void isolatedTestEndsItsWaitsBeforeItsLimit()
    {
        QFETCH(QStringList, env);
        QFETCH(qint64, leastWait);
        QFETCH(qint64, mostWait);
        QFETCH(QString, function);
        const QString output = runClean(sourceDir, sourceDir + QStringLiteral("/tests/run_isolated.sh"),
                                        {QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_scaled_wait"),
                                         QStringLiteral("60000"), QStringLiteral("1000")},
                                        env);
        const QRegularExpressionMatch wait =
            QRegularExpression(QStringLiteral("^wait 60000 (\\d+)$"), QRegularExpression::MultilineOption)
                .match(output);
        QVERIFY2(wait.hasMatch(), qPrintable(output));
        const qint64 waited = wait.captured(1).toLongLong();
        QVERIFY2(waited >= leastWait && waited <= mostWait, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("\nfunction ") + function + '\n'), qPrintable(output));
        // A short wait is left as the factor makes it.
        const int factor = env.first().section('=', 1).toInt();
        QVERIFY2(output.contains(QStringLiteral("wait 1000 %1\n").arg(1000 * factor)), qPrintable(output));
    }

    // A wait of the suite's try-waits for what never comes ends at the end of the test's waits
    // with its own message, before Qt Test's limit of the function and CTest's of the test (the
    // child runs as CTest would run it, given its limit), whichever form it takes and however
    // large the factor; the function's limit counts from its start, over its data rows. Qt's QTRY_*
    // waited up to twice as long again and ran into Qt Test's limit ("Test function timed out").
    void plantedWaitEndsWithItsOwnMessage_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("message");
        // When the wait ends, at the earliest and at the latest: counted from the child's start
        // where CTest's limit of the test counts, by the child's own clock where Qt Test's limit of
        // the function counts (its start-up under load is no part of that limit).
        QTest::addColumn<bool>("byWallClock");
        QTest::addColumn<qint64>("leastMs");
        QTest::addColumn<qint64>("mostMs");
        const QStringList testLimit{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=10"),
                                    QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=8")};
        const QStringList functionLimit{QStringLiteral("KLARVIS_TEST_FUNCTION_SECONDS=4")};
        QTest::newRow("verify, the test's limit")
            << "verify" << testLimit << "PlantedWait::verify() 'comes()' returned FALSE" << true << 6000LL << 8000LL;
        QTest::newRow("verify2, the test's limit")
            << "verify2" << testLimit << "PlantedWait::verify2() 'comes()' returned FALSE. (it never comes)" << true
            << 6000LL << 8000LL;
        QTest::newRow("compare, the test's limit")
            << "compare" << testLimit << "PlantedWait::compare() Compared values are not the same" << true << 6000LL
            << 8000LL;
        QTest::newRow("without a timeout, the function's limit")
            << "plain" << functionLimit << "PlantedWait::plain() 'comes()' returned FALSE" << false << 3000LL << 4000LL;
        QTest::newRow("a later data row, the function's limit")
            << "rows" << functionLimit << "PlantedWait::rows(second) 'comes()' returned FALSE" << false << 3000LL
            << 4000LL;
    }

    void plantedWaitEndsWithItsOwnMessage()
    {
        QFETCH(QString, function);
        QFETCH(QStringList, env);
        QFETCH(QString, message);
        QFETCH(bool, byWallClock);
        QFETCH(qint64, leastMs);
        QFETCH(qint64, mostMs);
        const FailingRun run = runFailing({QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_planted_wait"), function}, env);
        QVERIFY2(run.failed, qPrintable(run.said.right(1000)));
        QVERIFY2(run.said.contains(QStringLiteral("FAIL!  : ") + message), qPrintable(run.said.right(1000)));
        QVERIFY2(!run.said.contains(QLatin1String("timed out")), qPrintable(run.said.right(1000)));
        qint64 tookMs = run.failedAtMs;
        if (!byWallClock) {
            const QRegularExpressionMatch totals =
                QRegularExpression(QStringLiteral("^Totals: .*, (\\d+)ms$"), QRegularExpression::MultilineOption)
                    .match(run.said);
            QVERIFY2(totals.hasMatch(), qPrintable(run.said.right(1000)));
            tookMs = totals.captured(1).toLongLong();
        }
        QVERIFY2(tookMs >= leastMs && tookMs < mostMs,
                 qPrintable(QString::number(tookMs) + '\n' + run.said.right(1000)));
    }

    // A Qt Quick Test function that hangs, whether its script holds the thread or it waits, is
    // failed by name before CTest's limit of the test (the child runs as CTest would run it,
    // given its limit) and Qt Test's of the function.
    void hangingQmlFunctionIsNamed_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<qint64>("mostMs");
        QTest::newRow("busy, the test's limit")
            << "test_busy" << QStringList{QStringLiteral("KLARVIS_TEST_LIMIT_SECONDS=16")} << 16000LL;
        // Qt Test's limit of four seconds, from the function's start; the bound is a hang's.
        QTest::newRow("waiting, the function's limit")
            << "test_waits" << QStringList{QStringLiteral("KLARVIS_TEST_FUNCTION_SECONDS=4")} << 60000LL;
    }

    void hangingQmlFunctionIsNamed()
    {
        QFETCH(QString, function);
        QFETCH(QStringList, env);
        QFETCH(qint64, mostMs);
        const FailingRun run =
            runFailing({QStringLiteral(KLARVIS_TEST_BIN_DIR "/klarvis_qml_tests"), QStringLiteral("-input"),
                        sourceDir + QStringLiteral("/tests/fixtures/qml/tst_Hangs.qml"),
                        QStringLiteral("Hangs::") + function},
                       env);
        QVERIFY2(run.failed, qPrintable(run.said.right(1000)));
        QVERIFY2(run.said.contains(QRegularExpression(
                     QStringLiteral("\\nFAIL!  : \\S*Hangs::%1\\(\\) Test function timed out: it ran to the end")
                         .arg(function))),
                 qPrintable(run.said.right(1000)));
        QVERIFY2(run.failedAtMs >= 0 && run.failedAtMs < mostMs,
                 qPrintable(QString::number(run.failedAtMs) + '\n' + run.said.right(1000)));
    }

    // What ctest hands a test: its limit, as the factor of the run and the everyday ceiling make
    // it, so that the test's waits end before it.
    void waitsEndBeforeTheLimitCtestSets()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString build = dir.filePath(QStringLiteral("build"));
        QVERIFY(writeLimitsProject(source,
                                   QStringLiteral(R"(add_test(NAME waits
  COMMAND ${KLARVIS_TESTS_DIR}/run_isolated.sh %1/helper_scaled_wait 60000)
klarvis_test_timeout(waits 300)
)")
                                       .arg(QStringLiteral(KLARVIS_TEST_BIN_DIR))));
        QVERIFY(!runClean(source, QStringLiteral("cmake"), {QStringLiteral("-S"), source, QStringLiteral("-B"), build})
                     .isNull());
        // At factor 2 the wait is 120 s inside a limit of 600 s; at 10 the limit is the everyday
        // ceiling of 480 s, and the wait ends by 420 s.
        for (const auto& [given, least, most] : {std::tuple{2, 120000, 120000}, std::tuple{10, 400000, 420000}}) {
            const QString ran = runClean(build, QStringLiteral("ctest"), {QStringLiteral("-V")},
                                         {QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=%1").arg(given)});
            const QRegularExpressionMatch wait = QRegularExpression(QStringLiteral("wait 60000 (\\d+)\n")).match(ran);
            QVERIFY2(wait.hasMatch(), qPrintable(ran));
            const int waited = wait.captured(1).toInt();
            QVERIFY2(waited >= least && waited <= most, qPrintable(ran));
        }
    }

    // Every shell-script test beside the others (tst_*.sh in a folder of the tests, at any depth)
    // is a test named after its file, handed the build folder and skipped where it exits 77; a
    // script added there runs after the next build, with no further edit. One that shares its
    // file's name with another in another folder is named with its folders too, and so is that
    // other: the configuration goes on.
    void scriptTestsRunAsTheyLieBesideTheOthers()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString build = dir.filePath(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/tests/scripts")));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/tests/packaging/deep")));
        // Without the mark that lets a file run: bash runs it all the same.
        QVERIFY(writeText(source + QStringLiteral("/tests/scripts/tst_said.sh"),
                          QStringLiteral("#!/usr/bin/env bash\necho \"said $1 $KLARVIS_TEST_TIMEOUT_FACTOR\"\n")));
        QVERIFY(writeText(source + QStringLiteral("/tests/packaging/deep/tst_nothing-here.sh"),
                          QStringLiteral("#!/bin/sh\necho nothing to check\nexit 77\n"), true));
        QVERIFY(writeLimitsProject(source,
                                   QStringLiteral("klarvis_add_script_tests(${CMAKE_CURRENT_SOURCE_DIR}/tests 60)\n")));
        QVERIFY(!runClean(source, QStringLiteral("cmake"), {QStringLiteral("-S"), source, QStringLiteral("-B"), build})
                     .isNull());
        QMap<QString, double> limits = ctestLimits(build, {});
        QCOMPARE(limits.keys(), (QStringList{QStringLiteral("nothing_here"), QStringLiteral("said")}));
        QCOMPARE(limits.value(QStringLiteral("said")), 60.0);
        const QString ran = runClean(build, QStringLiteral("ctest"), {QStringLiteral("-V")},
                                     {QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=3")});
        QVERIFY2(ran.contains(QStringLiteral("said %1 3\n").arg(build)), qPrintable(ran));
        QVERIFY2(ran.contains(QRegularExpression(QStringLiteral("nothing_here \\.+\\*\\*\\*Skipped"))),
                 qPrintable(ran));
        QVERIFY2(ran.contains(QLatin1String("100% tests passed, 0 tests failed out of 2")), qPrintable(ran));

        // One added, and a build: it runs, and its failure fails the run.
        QVERIFY(writeText(source + QStringLiteral("/tests/scripts/tst_later.sh"),
                          QStringLiteral("#!/usr/bin/env bash\necho 'added later and run' >&2\nexit 1\n")));
        QVERIFY(!runClean(build, QStringLiteral("cmake"), {QStringLiteral("--build"), build}).isNull());
        limits = ctestLimits(build, {});
        QCOMPARE(limits.keys(),
                 (QStringList{QStringLiteral("later"), QStringLiteral("nothing_here"), QStringLiteral("said")}));
        const QString failed = runIn(build, QStringLiteral("sh"),
                                     {QStringLiteral("-c"), QStringLiteral("ctest --output-on-failure; true")});
        QVERIFY2(failed.contains(QLatin1String("added later and run")), qPrintable(failed));
        QVERIFY2(failed.contains(QLatin1String("1 tests failed out of 3")), qPrintable(failed));

        // A second script of one name, in another folder: both run, each named by its folders.
        QVERIFY(writeText(source + QStringLiteral("/tests/packaging/deep/tst_said.sh"),
                          QStringLiteral("#!/usr/bin/env bash\necho 'said deeper'\n")));
        QVERIFY(!runClean(build, QStringLiteral("cmake"), {QStringLiteral("--build"), build}).isNull());
        limits = ctestLimits(build, {});
        QCOMPARE(limits.keys(),
                 (QStringList{QStringLiteral("later"), QStringLiteral("nothing_here"),
                              QStringLiteral("packaging_deep_said"), QStringLiteral("scripts_said")}));
        const QString both = runClean(build, QStringLiteral("ctest"),
                                      {QStringLiteral("-V"), QStringLiteral("-R"), QStringLiteral("_said$")});
        QVERIFY2(both.contains(QLatin1String("said deeper\n")) && both.contains(QStringLiteral("said %1").arg(build)),
                 qPrintable(both));
    }

    // When ctest reads the tests, each limit follows what the test needs: ten times its measured
    // time (at least a minute), else the seconds it is registered with; by the build's factor times
    // the caller's, no more than the cap of ten; and no more than the everyday ceiling of 480 s, or
    // a long test's own seconds, each by the build's factor. A program registered per function is
    // one test per function and data row, as the built program lists them, however its functions
    // are written; a function with a tag that no test name carries whole runs whole.
    void limitsFollowTheFactorWhenCtestReadsThem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString build = dir.filePath(QStringLiteral("build"));
        QVERIFY(writeLimitsProject(source,
                                   QStringLiteral(R"(add_executable(odd_slots IMPORTED)
set_target_properties(odd_slots PROPERTIES IMPORTED_LOCATION %1/helper_odd_slots)
klarvis_add_tests_per_function(odd_slots 60)
add_test(NAME plain COMMAND true)
klarvis_test_timeout(plain 20)
add_test(NAME measured COMMAND true)
klarvis_test_timeout(measured 300)
add_test(NAME quick COMMAND true)
klarvis_test_timeout(quick 300)
add_test(NAME slow COMMAND true)
klarvis_test_timeout(slow 300)
add_test(NAME minutes COMMAND true)
klarvis_test_timeout(minutes 900 800)
set_property(TEST minutes APPEND PROPERTY LABELS long)
)")
                                       .arg(QStringLiteral(KLARVIS_TEST_BIN_DIR))));
        const QString times = dir.filePath(QStringLiteral("times.txt"));
        QVERIFY(writeText(times, QStringLiteral("# measured\n9 measured\n2 quick\n7 odd_slots_rows:first row\n")));
        QVERIFY(!runClean(source, QStringLiteral("cmake"),
                          {QStringLiteral("-S"), source, QStringLiteral("-B"), build,
                           QStringLiteral("-DKLARVIS_TEST_TIMEOUT_FACTOR=2"),
                           QStringLiteral("-DKLARVIS_TEST_TIMES=") + times})
                     .isNull());

        const QStringList perFunction{QStringLiteral("odd_slots_plain"),
                                      QStringLiteral("odd_slots_onOneLine"),
                                      QStringLiteral("odd_slots_returnTypeAbove"),
                                      QStringLiteral("odd_slots_spaced"),
                                      QStringLiteral("odd_slots_rows:second, with: a colon"),
                                      QStringLiteral("odd_slots_oddTag")};
        const QString measuredRow = QStringLiteral("odd_slots_rows:first row");
        // The caller's factor, the one of the run (the build's 2 times the caller's, at most 10).
        for (const auto& [given, factor] : {std::pair{0, 2}, std::pair{3, 6}, std::pair{40, 10}}) {
            const QMap<QString, double> limits =
                ctestLimits(build,
                            given ? QStringList{QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=%1").arg(given)}
                                  : QStringList());
            QStringList names = limits.keys();
            names.sort();
            QStringList expected = perFunction
                + QStringList{measuredRow,
                              QStringLiteral("plain"),
                              QStringLiteral("measured"),
                              QStringLiteral("quick"),
                              QStringLiteral("slow"),
                              QStringLiteral("minutes")};
            expected.sort();
            QCOMPARE(names, expected);
            const double everydayCeiling = 480.0 * 2;
            QCOMPARE(limits.value(QStringLiteral("plain")), 20.0 * factor);
            QCOMPARE(limits.value(QStringLiteral("measured")), 90.0 * factor);
            QCOMPARE(limits.value(QStringLiteral("quick")), 60.0 * factor);
            QCOMPARE(limits.value(QStringLiteral("slow")), std::min(300.0 * factor, everydayCeiling));
            QCOMPARE(limits.value(measuredRow), std::min(70.0 * factor, everydayCeiling));
            QCOMPARE(limits.value(QStringLiteral("minutes")), 900.0 * 2);
            for (const QString& name : perFunction)
                QCOMPARE(limits.value(name), 60.0 * factor);
        }

        // Each runs what its name says, once.
        const QString ran = runClean(build, QStringLiteral("ctest"),
                                     {QStringLiteral("-V"), QStringLiteral("-R"), QStringLiteral("^odd_slots_")});
        QVERIFY(!ran.isNull());
        for (const char* said : {"ran plain", "ran onOneLine", "ran returnTypeAbove", "ran spaced", "ran rows 1",
                                 "ran rows 2", "ran oddTag 1", "ran oddTag 2"})
            QVERIFY2(ran.count(QLatin1String(said)) == 1, qPrintable(QLatin1String(said) + '\n' + ran));
    }

    // A Qt Quick Test file registered one function at a time is one test per function and screen
    // in the everyday set, as the file lists its functions when ctest reads the tests: a function
    // added to it runs with no further edit, no build even. A name the build defines already (as
    // a list kept by hand would) stays one test. Every other file, in folders at any depth, runs
    // whole; a file added there runs after the next build.
    void qmlFunctionsRunAsTheirFileListsThem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString build = dir.filePath(QStringLiteral("build"));
        const QString walk = source + QStringLiteral("/qml/window/tst_Walk.qml");
        QVERIFY(QDir().mkpath(source + QStringLiteral("/qml/window")));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/qml/a/b/c")));
        QVERIFY(writeText(walk, QStringLiteral(R"(import QtQuick
import QtTest

TestCase {
    name: "Walk"

    // function test_commentedOut() {
    function test_one() {
        verify(true)
    }

    function test_two_data() {
        return [{ tag: "a" }, { tag: "b, c" }]
    }

    function test_two(data) {
        verify(data.tag.length > 0)
    }
}
)")));
        QVERIFY(writeText(source + QStringLiteral("/qml/a/b/c/tst_Deep.qml"),
                          QStringLiteral("import QtTest\nTestCase {\n    name: \"Deep\"\n"
                                         "    function test_deep() { verify(true) }\n}\n")));
        QVERIFY(writeLimitsProject(source,
                                   QStringLiteral(R"(add_executable(klarvis_qml_tests IMPORTED)
set_target_properties(klarvis_qml_tests PROPERTIES IMPORTED_LOCATION %1/klarvis_qml_tests)
set(walk ${CMAKE_CURRENT_SOURCE_DIR}/qml/window/tst_Walk.qml)
add_test(NAME walk_800x600_test_one
  COMMAND ${KLARVIS_TESTS_DIR}/run_isolated.sh $<TARGET_FILE:klarvis_qml_tests> -input ${walk} Walk::test_one)
klarvis_test_timeout(walk_800x600_test_one 300)
klarvis_add_qml_tests_per_function(walk klarvis_qml_tests ${walk} 60 800x600 1024x600)
klarvis_add_qml_tests(klarvis_qml_tests ${CMAKE_CURRENT_SOURCE_DIR}/qml 60)
klarvis_add_qml_tests_under_collector(klarvis_qml_tests ${CMAKE_CURRENT_SOURCE_DIR}/qml 900 PER_FUNCTION ${walk})
klarvis_add_qml_tests_under_collector(klarvis_qml_tests ${CMAKE_CURRENT_SOURCE_DIR}/qml 900 SCREEN 800x600
  PER_FUNCTION ${walk})
klarvis_add_qml_tests_under_collector(klarvis_qml_tests ${CMAKE_CURRENT_SOURCE_DIR}/qml 900 SCREEN 1024x600
  PER_FUNCTION "${walk}=test_two:b, c")
)")
                                       .arg(QStringLiteral(KLARVIS_TEST_BIN_DIR))));
        QVERIFY(!runClean(source, QStringLiteral("cmake"), {QStringLiteral("-S"), source, QStringLiteral("-B"), build})
                     .isNull());

        // The names of the tests, a name as often as ctest has it.
        const auto names = [&] {
            const QString listed = runClean(build, QStringLiteral("ctest"), {QStringLiteral("--show-only=json-v1")});
            QStringList found;
            for (const QJsonValue& test : QJsonDocument::fromJson(listed.toUtf8()).object().value("tests").toArray())
                found << test.toObject().value("name").toString();
            found.sort();
            return found;
        };
        // The everyday set: whether it passed, and what ctest said.
        const auto everyday = [&](QString* said) {
            QProcess ctest;
            ctest.setProcessChannelMode(QProcess::MergedChannels);
            ctest.setWorkingDirectory(build);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR"));
            ctest.setProcessEnvironment(environment);
            ctest.start(QStringLiteral("ctest"),
                        {QStringLiteral("--output-on-failure"), QStringLiteral("--parallel"), QStringLiteral("3"),
                         QStringLiteral("--label-exclude"), QStringLiteral("^long$")});
            const bool finished = ctest.waitForFinished(klarvis::test::scaledMs(240000));
            *said = QString::fromUtf8(ctest.readAll());
            return finished && ctest.exitStatus() == QProcess::NormalExit && ctest.exitCode() == 0;
        };
        // Of the last registration only the function it chose, now and after one is added.
        QStringList expected{QStringLiteral("klarvis_qml_a_b_c_tst_Deep"),
                             QStringLiteral("klarvis_qml_collector_window_tst_Walk_1024x600_test_two_b_c"),
                             QStringLiteral("klarvis_qml_collector_window_tst_Walk_800x600_test_one"),
                             QStringLiteral("klarvis_qml_collector_window_tst_Walk_800x600_test_two"),
                             QStringLiteral("klarvis_qml_collector_window_tst_Walk_test_one"),
                             QStringLiteral("klarvis_qml_collector_window_tst_Walk_test_two"),
                             QStringLiteral("walk_1024x600_test_one"),
                             QStringLiteral("walk_1024x600_test_two"),
                             QStringLiteral("walk_800x600_test_one"),
                             QStringLiteral("walk_800x600_test_two")};
        QCOMPARE(names(), expected);
        // The functions under the collector: long tests, with the collector at every allocation,
        // on their screen, each limited by its registered seconds rather than the everyday ceiling.
        {
            const QString listed = runClean(build, QStringLiteral("ctest"), {QStringLiteral("--show-only=json-v1")},
                                            {QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=1")});
            QStringList collected;
            for (const QJsonValue& test : QJsonDocument::fromJson(listed.toUtf8()).object().value("tests").toArray()) {
                const QString name = test.toObject().value("name").toString();
                QStringList labels;
                QStringList environment;
                double limit = 0;
                for (const QJsonValue& property : test.toObject().value("properties").toArray()) {
                    const QJsonObject p = property.toObject();
                    if (p.value("name").toString() == QLatin1String("LABELS"))
                        labels = p.value("value").toVariant().toStringList();
                    else if (p.value("name").toString() == QLatin1String("ENVIRONMENT"))
                        environment = p.value("value").toVariant().toStringList();
                    else if (p.value("name").toString() == QLatin1String("TIMEOUT"))
                        limit = p.value("value").toDouble();
                }
                const bool collector = environment.contains(QLatin1String("QV4_MM_AGGRESSIVE_GC=1"));
                QCOMPARE(labels.contains(QLatin1String("long")), collector);
                if (!collector)
                    continue;
                collected << name;
                QCOMPARE(limit, 900.0);
                QCOMPARE(environment.contains(QLatin1String("KLARVIS_TEST_SCREEN=800x600")),
                         name.contains(QLatin1String("_800x600_")));
            }
            collected.sort();
            QCOMPARE(collected, expected.mid(1, 5));
        }
        QString said;
        QVERIFY2(everyday(&said), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("100% tests passed, 0 tests failed out of 5")), qPrintable(said));
        // A row chosen runs alone, a comma in its tag too.
        {
            const QString row =
                runClean(build, QStringLiteral("ctest"),
                         {QStringLiteral("-V"), QStringLiteral("-R"), QStringLiteral("_1024x600_test_two_b_c$")});
            QVERIFY2(row.contains(QLatin1String("PASS   : klarvis_qml_tests::Walk::test_two(b, c)")), qPrintable(row));
            QVERIFY2(!row.contains(QLatin1String("test_two(a)")), qPrintable(row));
            QVERIFY2(row.contains(QLatin1String("100% tests passed, 0 tests failed out of 1")), qPrintable(row));
        }

        // A function added to the file, and nothing else.
        QString text = readText(walk);
        text.insert(text.lastIndexOf('}'),
                    QStringLiteral("\n    function test_three() {\n"
                                   "        fail(\"added later and run\")\n    }\n"));
        QVERIFY(writeText(walk, text));
        expected << QStringLiteral("walk_1024x600_test_three") << QStringLiteral("walk_800x600_test_three")
                 << QStringLiteral("klarvis_qml_collector_window_tst_Walk_test_three")
                 << QStringLiteral("klarvis_qml_collector_window_tst_Walk_800x600_test_three");
        expected.sort();
        QCOMPARE(names(), expected);
        QVERIFY(!everyday(&said));
        QVERIFY2(said.contains(QLatin1String("2 tests failed out of 7")), qPrintable(said));
        QVERIFY2(said.count(QLatin1String("Walk::test_three() added later and run")) == 2, qPrintable(said));
        QVERIFY2(said.section(QLatin1String("The following tests FAILED:"), 1).count(QLatin1String("_test_three")) == 2,
                 qPrintable(said));

        // A file added deeper still, and a build.
        QVERIFY(QDir().mkpath(source + QStringLiteral("/qml/x/y/z/w")));
        QVERIFY(writeText(source + QStringLiteral("/qml/x/y/z/w/tst_Later.qml"),
                          QStringLiteral("import QtTest\nTestCase {\n    name: \"Later\"\n"
                                         "    function test_later() { verify(true) }\n}\n")));
        QVERIFY(!runClean(build, QStringLiteral("cmake"), {QStringLiteral("--build"), build}).isNull());
        expected << QStringLiteral("klarvis_qml_x_y_z_w_tst_Later");
        expected.sort();
        QCOMPARE(names(), expected);
    }

    // In the everyday set a test that runs to its limit fails the run and is named, with a word
    // on the label `long`; with that label it is no part of the everyday set. A test with a longer
    // limit than the everyday one but without that label, or one with no limit at all, stops the
    // configuration.
    void testThatRunsTooLongFailsTheEverydayRun_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("configures");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");
        const QString sleeper = QStringLiteral(R"(add_test(NAME quick COMMAND true)
klarvis_test_timeout(quick 30)
add_test(NAME sleeper COMMAND ${CMAKE_COMMAND} -E sleep 60)
klarvis_test_timeout(sleeper 2)
)");
        QTest::newRow("past its limit") << sleeper << true << false
                                        << "FEHLER: sleeper lief bis an seine Grenze von 2 s";
        QTest::newRow("past its limit, labelled long")
            << sleeper + QStringLiteral("set_property(TEST sleeper APPEND PROPERTY LABELS long)\n") << true << true
            << "quick";
        QTest::newRow("longer limit without the label")
            << QStringLiteral("add_test(NAME minutes COMMAND true)\nklarvis_test_timeout(minutes 900)\n") << false
            << false << "test minutes may run 900 s, longer than the everyday limit";
        QTest::newRow("no limit") << QStringLiteral("add_test(NAME unbounded COMMAND true)\n") << false << false
                                  << "test unbounded has no time limit";
    }

    void testThatRunsTooLongFailsTheEverydayRun()
    {
        QFETCH(QString, body);
        QFETCH(bool, configures);
        QFETCH(bool, passes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString build = dir.filePath(QStringLiteral("build"));
        QVERIFY(writeLimitsProject(source, body));
        // As test.sh's build would leave it: warnings as errors.
        QProcess configure;
        configure.setProcessChannelMode(QProcess::MergedChannels);
        configure.start(QStringLiteral("cmake"),
                        {QStringLiteral("-S"), source, QStringLiteral("-B"), build, QStringLiteral("-G"),
                         QStringLiteral("Ninja"), QStringLiteral("-DKLARVIS_WERROR:BOOL=ON")});
        QVERIFY(configure.waitForFinished(klarvis::test::scaledMs(120000)));
        const QString configured = QString::fromUtf8(configure.readAll()).simplified();
        QCOMPARE(configure.exitCode() == 0, configures);
        if (!configures) {
            QVERIFY2(configured.contains(said), qPrintable(configured));
            return;
        }

        PackageTools tools;
        QVERIFY(tools.valid());
        QString output;
        QCOMPARE(tools.run(QStringLiteral("scripts/test.sh"),
                           {QStringLiteral("KLARVIS_BUILD_DIR=") + build,
                            QStringLiteral("KLARVIS_TEST_TIMEOUT_FACTOR=1")},
                           &output),
                 passes);
        QVERIFY2(output.contains(said), qPrintable(output));
        // Either way the slowest tests are listed against their limits.
        QVERIFY2(output.contains(QLatin1String("Die langsamsten Tests (everyday)")), qPrintable(output));
    }

    // A test that ctest ended at its limit is named as such even where the time it records falls
    // a little short of the limit, as it does when a busy machine is slow to start the test.
    void testEndedAtItsLimitIsNamedWhateverItsRecordedTime()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeText(dir.filePath(QStringLiteral("everyday.xml")),
                          QStringLiteral("<testsuite><testcase name=\"sleeper\" time=\"1.9712\" status=\"fail\">"
                                         "<failure message=\"\"/></testcase>"
                                         "<testcase name=\"quick\" time=\"0.08\" status=\"run\"/></testsuite>\n")));
        QVERIFY(writeText(dir.filePath(QStringLiteral("tests.json")),
                          QStringLiteral(
                              R"({"tests": [{"name": "sleeper", "properties": [{"name": "TIMEOUT", "value": 2.0}]},
{"name": "quick", "properties": [{"name": "TIMEOUT", "value": 30.0}]}]})")));
        QVERIFY(writeText(dir.filePath(QStringLiteral("everyday.log")),
                          QStringLiteral("2/2 Test #2: sleeper ....***Timeout   1.97 sec\n\n"
                                         "The following tests FAILED:\n\t  2 - sleeper (Timeout)\n")));
        QProcess times;
        times.setProcessChannelMode(QProcess::MergedChannels);
        times.setWorkingDirectory(dir.path());
        times.start(QStringLiteral("python3"),
                    {sourceDir + QStringLiteral("/scripts/test-times.py"), QStringLiteral("--ctest-log=everyday.log"),
                     QStringLiteral("everyday"), QStringLiteral("everyday.xml"), QStringLiteral("tests.json")});
        QVERIFY(times.waitForFinished(klarvis::test::scaledMs(60000)));
        const QString said = QString::fromUtf8(times.readAll());
        QCOMPARE(times.exitCode(), 1);
        QVERIFY2(said.contains(QLatin1String("FEHLER: sleeper lief bis an seine Grenze von 2 s")), qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("WARNUNG: sleeper")), qPrintable(said));
    }

    // Each test process gets a temporary folder of its own, open to every user as /tmp is, and
    // what is left there (a tool's caches, as lintian leaves) is gone when the test ends.
    void isolatedTestLeavesNoTemporaryFiles()
    {
        QTemporaryDir outer;
        QVERIFY(outer.isValid());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), outer.path());
        process.setProcessEnvironment(environment);
        process.start(sourceDir + QStringLiteral("/tests/run_isolated.sh"),
                      {QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("mktemp && mktemp -d && stat -c %a \"${TMPDIR:-/tmp}\"")});
        QVERIFY(process.waitForFinished(klarvis::test::scaledMs(60000)));
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        QCOMPARE(process.exitCode(), 0);
        const QStringList made = output.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(made.size(), 3);
        for (const QString& path : made.mid(0, 2))
            QVERIFY2(QFileInfo(path).absolutePath() != outer.path(), qPrintable(output));
        QCOMPARE(made.at(2), QStringLiteral("1777"));
        QVERIFY2(QDir(outer.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 qPrintable(
                     QDir(outer.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ')));
    }

    // A picture of the program asks no host anything: each service address in the data folder it
    // starts with is on this machine.
    void screenshotKeepsTheServiceOnThisMachine()
    {
        PackageTools tools;
        QVERIFY(tools.valid());
        QVERIFY(writeText(tools.path(QStringLiteral("cmake")), QStringLiteral("#!/bin/sh\n"), true));
        // Instead of the X server: keeps the server.json the program would read and draws a
        // picture; its last argument is the picture's file.
        QVERIFY(writeText(tools.path(QStringLiteral("xvfb-run")),
                          QStringLiteral(
                              "#!/bin/bash\n"
                              "find \"$XDG_DATA_HOME\" -name server.json -exec cp {} \"$FAKE_DIR/server.json\" ';'\n"
                              "printf picture >\"${!#}\"\n"),
                          true));
        QVERIFY(writeText(tools.path(QStringLiteral("convert")), QStringLiteral("#!/bin/sh\necho 1\n"), true));
        const QString build = tools.path(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(build));
        QVERIFY(writeText(build + QStringLiteral("/build.ninja"), QString()));
        QVERIFY(writeText(build + QStringLiteral("/klarvis"), QStringLiteral("#!/bin/sh\n"), true));

        QVERIFY(tools.run(QStringLiteral("scripts/screenshot.sh"), {QStringLiteral("KLARVIS_BUILD_DIR=") + build},
                          nullptr, {tools.path(QStringLiteral("shot.png"))}));
        QFile file(tools.path(QStringLiteral("server.json")));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the program started without a server.json");
        const QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
        for (const char* key : {"apiBaseUrl", "downloadsBaseUrl"})
            QVERIFY2(QUrl(config.value(QLatin1String(key)).toString()).host() == QLatin1String("127.0.0.1"), key);
    }

    // The revision the program names (About, crash report) is the checkout's at the last build,
    // not at the configure: a commit or a pull and a rebuild bring the new one, and a rebuild
    // without one compiles nothing. A small project builds the identity as the program's does.
    void buildIdentityFollowsTheCheckout()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString repo = dir.filePath(QStringLiteral("repo"));
        const QString build = dir.filePath(QStringLiteral("build"));
        QVERIFY(QDir().mkpath(repo));
        QVERIFY(writeText(repo + QStringLiteral("/CMakeLists.txt"),
                          QStringLiteral(R"(cmake_minimum_required(VERSION 3.25)
project(identity VERSION 4.5.6 LANGUAGES CXX)
include(%1/cmake/BuildInfo.cmake)
add_executable(identity main.cpp)
target_include_directories(identity PRIVATE %1/src)
klarvis_add_build_identity(identity)
)")
                              .arg(sourceDir)));
        QVERIFY(writeText(repo + QStringLiteral("/main.cpp"), QStringLiteral(R"(#include "core/build_identity.h"
#include <cstdio>
int main()
{
    std::printf("%s %s %s", klarvis::buildIdentity::version, klarvis::buildIdentity::commitSha,
                klarvis::buildIdentity::buildTime);
}
)")));
        const QStringList gitEnv{QStringLiteral("GIT_AUTHOR_NAME=Test"),
                                 QStringLiteral("GIT_AUTHOR_EMAIL=test@example.org"),
                                 QStringLiteral("GIT_COMMITTER_NAME=Test"),
                                 QStringLiteral("GIT_COMMITTER_EMAIL=test@example.org"),
                                 QStringLiteral("GIT_CONFIG_NOSYSTEM=1"),
                                 QStringLiteral("GIT_CONFIG_GLOBAL=/dev/null")};
        const auto git = [&](const QStringList& arguments) {
            return runIn(repo, QStringLiteral("git"), arguments, gitEnv);
        };
        const auto head = [&] {
            return git({QStringLiteral("rev-parse"), QStringLiteral("--short=7"), QStringLiteral("HEAD")}).trimmed();
        };
        const auto buildAgain = [&] {
            return runIn(repo, QStringLiteral("cmake"),
                         {QStringLiteral("--build"), build, QStringLiteral("--verbose")});
        };
        const auto identity = [&] { return runIn(repo, build + QStringLiteral("/identity"), {}).split(' '); };
        QVERIFY(!git({QStringLiteral("init"), QStringLiteral("-q")}).isNull());
        QVERIFY(!git({QStringLiteral("add"), QStringLiteral(".")}).isNull());
        QVERIFY(!git({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("first")})
                     .isNull());
        QVERIFY(!runIn(repo, QStringLiteral("cmake"),
                       {QStringLiteral("-S"), repo, QStringLiteral("-B"), build, QStringLiteral("-G"),
                        QStringLiteral("Ninja")})
                     .isNull());
        QVERIFY(!buildAgain().isNull());
        const QStringList first = identity();
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], QStringLiteral("4.5.6"));
        QCOMPARE(first[1], head());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                     .match(first[2])
                     .hasMatch(),
                 qPrintable(first[2]));

        const QString unchanged = buildAgain();
        QVERIFY(!unchanged.isNull());
        QVERIFY2(!unchanged.contains(QLatin1String("build_identity.cpp.o")), qPrintable(unchanged));
        QCOMPARE(identity(), first);

        QVERIFY(!git({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"),
                      QStringLiteral("-m"), QStringLiteral("second")})
                     .isNull());
        QVERIFY(!buildAgain().isNull());
        const QStringList second = identity();
        QCOMPARE(second.size(), 3);
        QVERIFY(second[1] != first[1]);
        QCOMPARE(second[1], head());
    }

    // Where git cannot read the checkout (none, or another account's that git refuses to read),
    // the package script builds nothing, and a build says at every build that its program names no
    // commit and its dates are the day's.
    void unreadableCheckoutIsSaid_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");
        QTest::newRow("package") << "scripts/package.sh"
                                 << "" << false << "kein Paket gebaut";
        QTest::newRow("release date") << "cmake/ReleaseDate.cmake"
                                      << "packaging/debian/changelog.in" << true << "trägt das Datum von heute";
        QTest::newRow("build identity") << "cmake/BuildIdentity.cmake"
                                        << "cmake/build_identity.cpp.in" << true << "nennt den Commit \"unknown\"";
    }

    void unreadableCheckoutIsSaid()
    {
        QFETCH(QString, script);
        QFETCH(QString, templateFile);
        QFETCH(bool, passes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath(QStringLiteral("out"));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GIT_DIR"), dir.filePath(QStringLiteral("no-repository")));
        environment.insert(QStringLiteral("KLARVIS_PACKAGE_DIR"), dir.filePath(QStringLiteral("package")));
        environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
        process.setProcessEnvironment(environment);
        if (templateFile.isEmpty()) {
            process.start(sourceDir + '/' + script);
        } else {
            process.start(QStringLiteral("cmake"),
                          {QStringLiteral("-DSOURCE_DIR=") + sourceDir,
                           QStringLiteral("-DTEMPLATE=") + sourceDir + '/' + templateFile,
                           QStringLiteral("-DOUTPUT=") + output, QStringLiteral("-DVERSION=1.0.0"),
                           QStringLiteral("-DMAINTAINER=Test <test@example.org>"), QStringLiteral("-P"),
                           sourceDir + '/' + script});
        }
        QVERIFY(process.waitForFinished(klarvis::test::scaledMs(60000)));
        // CMake breaks a warning's lines where it likes.
        const QString text = QString::fromUtf8(process.readAll()).simplified();
        QCOMPARE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, passes);
        QVERIFY2(text.contains(said) && text.contains(QLatin1String("git sagt: fatal:")), qPrintable(text));
        QCOMPARE(QFileInfo::exists(output), passes);
        // Refused before anything was configured or built.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("package"))));
    }

    // What is installed is what is used: the QML module packages are those the application's
    // package depends on, and the tests' QtTest; each Qt development package brings a module the
    // build looks for; the programs the benchmarks start come from a listed or essential package.
    void installListIsWhatTheBuildUses()
    {
        const QStringList listed = listedPackages();
        QVERIFY(listed.size() > 10);
        const auto qmlModules = [](const QStringList& packages) {
            QStringList modules = packages.filter(QRegularExpression(QStringLiteral("^qml6-module-")));
            modules.sort();
            return modules;
        };

        const QString packaging = readText(sourceDir + QStringLiteral("/cmake/Packaging.cmake"));
        const QRegularExpression dependsRx(QStringLiteral("CPACK_DEBIAN_PACKAGE_DEPENDS\\s*\"([^\"]*)\""));
        const QRegularExpressionMatch depends = dependsRx.match(packaging);
        QVERIFY(depends.hasMatch());
        QStringList runtime;
        for (const QString& d : depends.captured(1).split(','))
            runtime << d.trimmed().section(' ', 0, 0);
        // The program that run.sh starts finds what the package brings its users.
        for (const QString& package : std::as_const(runtime))
            QVERIFY2(listed.contains(package), qPrintable(package + QStringLiteral(" is in Depends, not installed")));
        runtime << QStringLiteral("qml6-module-qttest");
        QCOMPARE(qmlModules(listed), qmlModules(runtime));

        const QString cmakeLists = readText(sourceDir + QStringLiteral("/CMakeLists.txt"));
        const QRegularExpression componentsRx(QStringLiteral("find_package\\(Qt6[^)]*COMPONENTS([^)]*)\\)"));
        const QRegularExpressionMatch components = componentsRx.match(cmakeLists);
        QVERIFY(components.hasMatch());
        const QStringList wantedList = components.captured(1).simplified().split(' ');
        const QSet<QString> wanted(wantedList.begin(), wantedList.end());
        const QRegularExpression configRx(QStringLiteral("/cmake/Qt6(\\w+)/Qt6\\1Config\\.cmake$"));
        // A private-headers package brings no module of its own: it is used where a target links
        // a module's private part.
        const QString buildFiles = readText(sourceDir + QStringLiteral("/src/CMakeLists.txt"))
            + readText(sourceDir + QStringLiteral("/tests/CMakeLists.txt"));
        const bool privatePartsLinked = buildFiles.contains(QRegularExpression(QStringLiteral("Qt6::\\w+Private\\b")));
        for (const QString& package : listed.filter(QRegularExpression(QStringLiteral("^qt6-.*-dev$")))) {
            if (package.endsWith(QLatin1String("-private-dev"))) {
                QVERIFY2(privatePartsLinked, qPrintable(package + QStringLiteral(" listed, no private part linked")));
                continue;
            }
            QStringList provided;
            for (const QString& file : dpkgQuery({QStringLiteral("-L"), package})) {
                const QRegularExpressionMatch m = configRx.match(file);
                if (m.hasMatch())
                    provided << m.captured(1);
            }
            const bool used =
                std::any_of(provided.begin(), provided.end(), [&](const QString& m) { return wanted.contains(m); });
            QVERIFY2(used, qPrintable(package + QStringLiteral(" brings only ") + provided.join(' ')));
        }

        // Listed, essential, or brought by a listed package.
        QSet<QString> installed(listed.begin(), listed.end());
        for (const QString& line :
             dpkgQuery(QStringList{QStringLiteral("-W"), QStringLiteral("-f=${Depends},${Pre-Depends}\\n")} + listed))
            for (const QString& d : line.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts))
                installed << d.trimmed().section(' ', 0, 0).section(':', 0, 0);
        const QRegularExpression startRx(QStringLiteral("\\.start\\(QStringLiteral\\(\"([\\w.-]+)\"\\)"));
        const QStringList benches = QDir(sourceDir + QStringLiteral("/bench")).entryList({QStringLiteral("*.cpp")});
        QVERIFY(!benches.isEmpty());
        for (const QString& bench : benches) {
            for (const QRegularExpressionMatch& m :
                 startRx.globalMatch(readText(sourceDir + QStringLiteral("/bench/") + bench))) {
                // Where Debian's packages put programs, whatever else the PATH of this machine holds.
                const QString program =
                    QStandardPaths::findExecutable(m.captured(1),
                                                   {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"),
                                                    QStringLiteral("/bin")});
                QVERIFY2(!program.isEmpty(), qPrintable(bench + QStringLiteral(" starts ") + m.captured(1)));
                const QString package = ownerOf(program);
                const bool essential =
                    dpkgQuery({QStringLiteral("-W"), QStringLiteral("-f=${Essential}"), package}).value(0)
                    == QLatin1String("yes");
                QVERIFY2(installed.contains(package) || essential,
                         qPrintable(bench + QStringLiteral(" starts ") + program + QStringLiteral(" of ") + package));
            }
        }
    }

    // The programs that build and check the package come from a package the list names itself (or
    // an essential one), never only with a package listed for another purpose, which may go.
    void packageToolsAreListed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("file, for CPack's Debian generator") << QStringLiteral("file");
        QTest::newRow("dpkg-shlibdeps, for CPack's Debian generator") << QStringLiteral("dpkg-shlibdeps");
        QTest::newRow("dpkg-deb, for the package's checks") << QStringLiteral("dpkg-deb");
        QTest::newRow("lintian, for check-package.sh") << QStringLiteral("lintian");
        QTest::newRow("faketime, for check-reproducible.sh") << QStringLiteral("faketime");
    }

    void packageToolsAreListed()
    {
        QFETCH(QString, program);
        const QString path = QStandardPaths::findExecutable(program,
                                                            {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"),
                                                             QStringLiteral("/bin")});
        QVERIFY2(!path.isEmpty(), qPrintable(program + QStringLiteral(" is not installed")));
        const QString package = ownerOf(path);
        QVERIFY2(!package.isEmpty(), qPrintable(path + QStringLiteral(" belongs to no package")));
        const bool essential = dpkgQuery({QStringLiteral("-W"), QStringLiteral("-f=${Essential}"), package}).value(0)
            == QLatin1String("yes");
        QVERIFY2(listedPackages().contains(package) || essential,
                 qPrintable(path + QStringLiteral(" of ") + package + QStringLiteral(" is not listed")));
    }
};

QTEST_GUILESS_MAIN(TestSetupScripts)
#include "tst_setup_scripts.moc"
