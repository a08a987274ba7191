/*
 * Checks how a Debian package is read and judged before an update, with dpkg-deb as the measure.
 * The tests climb from raw control text through parsePackageFields(), over the comparison with the
 * offer in isOfferedPackage(), to whole files through readPackageFields(), built by tools or
 * assembled entry by entry. The last ones press on the bounds for size, number of entries and
 * time, and look in /proc and in a temporary folder of their own for anything left behind. A
 * refusal gives the caller a general reason and the log the exact one, so the tests announce that
 * warning before the call. They need Linux with dpkg-deb, cmake and cpack.
 */
#include "fixtures/handmade_package.h"
#include "fixtures/signed_update.h"
#include "fixtures/test_app.h"
#include "fixtures/test_bytes.h"
#include "fixtures/test_timeouts.h"
#include "service/package_identity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace klarvis;
using klarvis::test::ArchiveEntry;
using klarvis::test::SignedUpdate;

// Lets the entries travel through a QTest column, whose type Qt's meta-type system must know. With
// the element declared, QList of it is known too. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(klarvis::test::ArchiveEntry)

namespace {

// What one look at /proc told about a process. It is a snapshot: the process may have ended since.
struct ProcessEntry
{
    pid_t pid = 0;
    // The process group, by which children of a reader are found even when their own pid was not
    // seen.
    pid_t group = 0;
    char state = '?';
    QByteArray commandLine;
};

// Every process the system shows now, from /proc.
QList<ProcessEntry> processes()
{
    QList<ProcessEntry> entries;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : pids) {
        bool number = false;
        // /proc also holds entries such as "self" or "sys"; only the folders with a number for a
        // name are processes.
        const int pid = name.toInt(&number);
        if (!number)
            continue;
        const QByteArray stat = test::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // "pid (command) state parent group …"; the command may hold blanks and brackets.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // Also skips a process that ended after the listing: from an empty stat, lastIndexOf()
        // gives -1 and the split a single empty field, fewer than the three needed.
        if (fields.size() < 3)
            continue;
        // Counted after the last bracket, field 0 is the state, 1 the parent and 2 the group. "7
        // (a) b) S 1 5 …" thus gives state S and group 5, although the command itself contains a
        // bracket.
        ProcessEntry entry;
        entry.pid = pid;
        entry.state = fields.at(0).isEmpty() ? '?' : fields.at(0).front();
        entry.group = fields.at(2).toInt();
        // The kernel separates the arguments with NUL bytes. Blanks in their place let the line be
        // printed whole when a test fails.
        entry.commandLine = test::readFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).replace('\0', ' ');
        entries.append(entry);
    }
    return entries;
}

// A zombie has ended; only its parent's reaping is left.
bool living(const ProcessEntry& entry)
{
    return entry.state != 'Z' && entry.state != 'X';
}

// What dpkg itself reads as the package's name and version ("klarvis 9.9.9"), empty when it
// refuses the package: the measure of every reading here.
QString dpkgReads(const QString& path)
{
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("/usr/bin/dpkg-deb"),
                  {QStringLiteral("--field"), path, QStringLiteral("Package"), QStringLiteral("Version")});
    // A timeout, a crash and a refusal all end in the empty string, which the rows use for "dpkg
    // refuses the package".
    if (!dpkgDeb.waitForFinished(test::scaledMs(60000)) || dpkgDeb.exitStatus() != QProcess::NormalExit
        || dpkgDeb.exitCode() != 0)
        return {};
    QStringList values;
    // section() takes everything behind the first colon, so a version with an epoch, such as
    // "1:2.0", would stay whole. "Package: klarvis" becomes "klarvis".
    for (const QString& line : QString::fromUtf8(dpkgDeb.readAllStandardOutput()).split(QLatin1Char('\n')))
        values.append(line.section(QLatin1Char(':'), 1).trimmed());
    // The output ends with a line break, so the split leaves an empty third value; mid() drops it
    // before the join.
    return values.mid(0, 2).join(QLatin1Char(' '));
}

// The test's own temporary folder, in which the check must leave nothing.
class OwnTempFolder
{
public:
    // Members are built in the order of their declaration: the folder is made while the old TMPDIR
    // still holds, and only the body then switches the variable.
    OwnTempFolder()
        : m_wasSet(qEnvironmentVariableIsSet("TMPDIR"))
        , m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    // The variable is restored before the members are destroyed, so it does not point to a folder
    // already deleted.
    ~OwnTempFolder()
    {
        // An empty TMPDIR is not an unset one: dpkg-deb would make its temporary files in "/".
        if (m_wasSet)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    // Hidden and system entries are listed too, otherwise a leftover such as a dot file would pass
    // for an empty folder.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    bool isValid() const
    {
        return m_dir.isValid();
    }

private:
    QTemporaryDir m_dir;
    // Kept beside the old value, because qgetenv() gives an empty array both for an unset variable
    // and for an empty one.
    bool m_wasSet;
    QByteArray m_previous;
};

} // namespace

class TestPackageIdentity : public QObject
{
    Q_OBJECT

private:
    SignedUpdate m_update;
    // Shared by all tests and rows of the run. Several rows write to the same file name, so each
    // has to put its own package there before it reads.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QVERIFY(m_dir.isValid());
    }

    // The fields as dpkg reads them, and refused where dpkg refuses the package.
    void parsesFields_data()
    {
        // Raw bytes rather than a QString, since rows carry NUL, CR and missing line ends that
        // have to reach the parser unchanged.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("refusal"); // empty: read as klarvis 1.2.0
        QTest::newRow("both") << QByteArray("Package: klarvis\nVersion: 1.2.0\n") << "";
        // Blanks and tabs around a value, a CR at the line's end and a blank before the colon are
        // all trimmed, so the values still compare equal to "klarvis" and "1.2.0".
        QTest::newRow("blanks around values")
            << QByteArray("Package:   klarvis  \nVersion:\t1.2.0\r\nArchitecture : amd64\n") << "";
        QTest::newRow("names in other letter case") << QByteArray("package: klarvis\nVERSION: 1.2.0\n") << "";
        QTest::newRow("empty lines around the paragraph")
            << QByteArray("\n\nPackage: klarvis\nDescription: a\n more\n .\n end\nVersion: 1.2.0\n\n\n") << "";
        QTest::newRow("version missing") << QByteArray("Package: klarvis\n") << "Package oder Version fehlt";
        QTest::newRow("nothing") << QByteArray() << "Package oder Version fehlt";
        QTest::newRow("two Package fields")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\nPackage: klarvis\n") << "Feld Package mehrfach in control";
        // Field names are compared without regard to letter case. The message spells the name as
        // its second occurrence does: "Version" here, "foo" in the next row.
        QTest::newRow("two Version fields in other letter case")
            << QByteArray("Package: klarvis\nversion: 1.0.0\nVersion: 1.2.0\n") << "Feld Version mehrfach in control";
        QTest::newRow("another field twice")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\nFoo: a\nfoo: b\n") << "Feld foo mehrfach in control";
        // The first paragraph is complete and would be accepted alone. The text is refused for
        // what follows it, not read up to the first gap.
        QTest::newRow("a second paragraph")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\n\nPackage: andere\nVersion: 1.0.0\n")
            << "mehr als ein Absatz in control";
        // The continuation belongs to the version, which then holds a blank.
        QTest::newRow("a continuation line")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\n 9\n") << "ungueltige Version: 1.2.0 9";
        // A line made of blanks is not the same as the " ." with which a description writes an
        // empty line; that form is accepted in a row above.
        QTest::newRow("a blank line inside a value")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\nDescription: a\n  \n b\n")
            << "Leerzeile im Wert von Description";
        QTest::newRow("a comment line") << QByteArray("# Kommentar\nPackage: klarvis\nVersion: 1.2.0\n")
                                        << "Feld ohne Doppelpunkt in control";
        QTest::newRow("a field name with a hyphen first")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\n-Foo: a\n") << "Feldname beginnt mit \"-\" in control";
        // Name and version are both there, but the last field is not closed by a line end, so the
        // text counts as cut off.
        QTest::newRow("no final line end")
            << QByteArray("Package: klarvis\nVersion: 1.2.0") << "control endet im Feld Version";
        // Truly empty lines may follow the paragraph, as a row above shows. This line holds two
        // blanks, so it is read as a field whose name is empty.
        QTest::newRow("a blank line after the paragraph")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\n\n  \n") << "leerer Feldname in control";
        QTest::newRow("an illegal name") << QByteArray("Package: klar_vis\nVersion: 1.2.0\n")
                                         << "ungueltiger Paketname: klar_vis";
        QTest::newRow("a version not beginning with a digit")
            << QByteArray("Package: klarvis\nVersion: v1.2.0\n") << "ungueltige Version: v1.2.0";
        QTest::newRow("an empty revision")
            << QByteArray("Package: klarvis\nVersion: 1.2.0-\n") << "ungueltige Version: 1.2.0-";
        // The reason writes the NUL out: nothing invisible reaches the log or the user.
        QTest::newRow("a NUL in the version")
            << QByteArray("Package: klarvis\nVersion: 1.2.0\0junk\n", 37) << "ungueltige Version: 1.2.0\\x00junk";
    }

    void parsesFields()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, refusal);
        PackageFields fields;
        QString problem;
        // The result and the message are checked together: on success the message has to stay
        // empty, so a caller may not find a reason beside a good reading.
        QCOMPARE(parsePackageFields(control, &fields, &problem), refusal.isEmpty());
        QCOMPARE(problem, refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(fields.package, QStringLiteral("klarvis"));
            QCOMPARE(fields.version, QStringLiteral("1.2.0"));
        }
    }

    // The columns hold what the package says and what was offered. The expected name "klarvis" and
    // the installed version 1.1.1 are the same for all rows and stand in the test.
    void offeredPackage_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("reason"); // empty: accepted
        QTest::newRow("the offer") << "klarvis"
                                   << "1.2.0"
                                   << "1.2.0"
                                   << "";
        // The package is also older than the installed 1.1.1, yet the reason names the offer:
        // whether the package is what was offered is decided before whether it is newer.
        QTest::newRow("an old release offered as new") << "klarvis"
                                                       << "1.0.0"
                                                       << "9.9.9"
                                                       << "Version 1.0.0 statt 9.9.9";
        QTest::newRow("another package") << "klarvis-hostile"
                                         << "9.9.9"
                                         << "9.9.9"
                                         << "Paket \"klarvis-hostile\" statt \"klarvis\"";
        QTest::newRow("name in other letter case") << "KlarVis"
                                                   << "1.2.0"
                                                   << "1.2.0"
                                                   << "Paket \"KlarVis\" statt \"klarvis\"";
        // The version has to equal the offered one as text. That 1.2.0-1 would be newer than the
        // installed version doesn't help it.
        QTest::newRow("a Debian revision on top") << "klarvis"
                                                  << "1.2.0-1"
                                                  << "1.2.0"
                                                  << "Version 1.2.0-1 statt 1.2.0";
        // Name and version match the offer, so this row and the next get as far as the comparison
        // with the installed version. An equal version is refused like an older one.
        QTest::newRow("the installed version, offered as itself")
            << "klarvis"
            << "1.1.1"
            << "1.1.1"
            << "Version 1.1.1 ist nicht neuer als die installierte 1.1.1";
        QTest::newRow("an older version, offered as itself")
            << "klarvis"
            << "1.0.0"
            << "1.0.0"
            << "Version 1.0.0 ist nicht neuer als die installierte 1.1.1";
        // Control characters are written out, so the reason shows what the package holds.
        QTest::newRow("a NUL in the version") << "klarvis" << QString::fromLatin1("9.9.9\0junk", 10) << "9.9.9"
                                              << "Version 9.9.9\\x00junk statt 9.9.9";
        // The letters "[2J" stay readable, while the escape character in front is written as
        // "\x1b" and can't act on a terminal that shows the log.
        QTest::newRow("an escape sequence in the name") << QStringLiteral("klarvis\x1b[2J") << "9.9.9"
                                                        << "9.9.9"
                                                        << "Paket \"klarvis\\x1b[2J\" statt \"klarvis\"";
        // The version has 206 characters. The reason keeps the first 64, which are the 6 of
        // "1.0.0+" and 58 times "a", and then puts the ellipsis.
        QTest::newRow("an overlong version is cut in the reason")
            << "klarvis" << QStringLiteral("1.0.0+") + QString(200, QLatin1Char('a')) << "1.2.0"
            << QStringLiteral("Version 1.0.0+") + QString(58, QLatin1Char('a')) + QStringLiteral("… statt 1.2.0");
    }

    void offeredPackage()
    {
        QFETCH(QString, package);
        QFETCH(QString, version);
        QFETCH(QString, offered);
        QFETCH(QString, reason);
        QString actual;
        // The arguments after the fields are the expected name, the offered version and the
        // installed one. The last two are both version strings, so swapping them would compile
        // without a word.
        QCOMPARE(isOfferedPackage(PackageFields{package, version}, QStringLiteral("klarvis"), offered,
                                  QStringLiteral("1.1.1"), &actual),
                 reason.isEmpty());
        QCOMPARE(actual, reason);
    }

    // The fields come from the package's own control archive, whatever its file is called.
    void readsRealPackages_data()
    {
        // The kind is either a package name to build or one of the words cpack, random, missing
        // and relative, which the test handles separately.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("compression"); // dpkg-deb's -Z; empty: none
        QTest::newRow("this application") << "klarvis" << true << "klarvis"
                                          << "9.9.9"
                                          << "";
        // What the builder writes, in each of its compressions, with more files beside the control
        // file.
        for (const char* compression : {"gzip", "xz", "zstd", "none"})
            QTest::addRow("built with %s", compression) << "klarvis" << true << "klarvis"
                                                        << "9.9.9" << compression;
        // The way the releases are built.
        QTest::newRow("built by CPack") << "cpack" << true << "klarvis"
                                        << "9.9.9"
                                        << "";
        // Reading succeeds for a foreign package too. Whether it may be installed is not decided
        // here but by isOfferedPackage().
        QTest::newRow("another package") << "klarvis-hostile" << true << "klarvis-hostile"
                                         << "1.0.0"
                                         << "";
        QTest::newRow("not a package") << "random" << false << ""
                                       << ""
                                       << "";
        QTest::newRow("missing file") << "missing" << false << ""
                                      << ""
                                      << "";
        // The path used is "--version", which a command line would take for an option instead of a
        // file; it has to be refused like a package that can't be read.
        QTest::newRow("relative path") << "relative" << false << ""
                                       << ""
                                       << "";
    }

    void readsRealPackages()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        // The name claims klarvis 9.9.9 in the rows that are built as well, including the one that
        // holds klarvis-hostile 1.0.0. An answer taken from the file name would therefore be wrong
        // there.
        QString path = m_dir.filePath(QStringLiteral("klarVis-9.9.9-linux-x64.deb"));
        if (kind == QLatin1String("random")) {
            test::writeFile(path, test::randomBytes(4096));
        } else if (kind == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("fehlt.deb"));
        } else if (kind == QLatin1String("relative")) {
            path = QStringLiteral("--version");
        } else if (kind == QLatin1String("cpack")) {
            QVERIFY(cpackPackage(path));
        } else {
            QFETCH(QString, version);
            QFETCH(QString, compression);
            // The call with a compression also asks for three filler files without extra bytes, so
            // the control file has to be found among other members.
            const QByteArray package = compression.isEmpty()
                ? m_update.debianPackage(kind, version, 1024)
                : m_update.debianPackage(kind, version, 1024, 0, 3, compression);
            QVERIFY(!package.isEmpty());
            test::writeFile(path, package);
        }
        // The pattern stops at the colon because the exact reason differs between the unreadable
        // kinds. It is announced before the call, and the test fails if it doesn't come.
        if (!readable)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(
                                     QStringLiteral("^\\[UpdateDownload\\] Paketangaben nicht lesbar: ")));
        PackageFields fields;
        QString reason;
        QCOMPARE(readPackageFields(path, &fields, &reason), readable);
        // The caller gets the same general words whatever went wrong; the details go to the log
        // alone.
        QCOMPARE(reason, readable ? QString() : QStringLiteral("Paketangaben nicht lesbar"));
        if (readable) {
            QTEST(fields.package, "package");
            QTEST(fields.version, "version");
            // The row's expectation is confirmed by dpkg-deb on the same file, so the two readers
            // can't drift apart unnoticed.
            QCOMPARE(fields.package + QLatin1Char(' ') + fields.version, dpkgReads(path));
        }
    }

    // Only a control archive with one plain control file that dpkg reads says what a package is: a
    // second one, a link in its place, a name dpkg does not read or fields it refuses would leave
    // the answer to whatever unpacks it. dpkg refuses every package refused here.
    void readsOnlyOnePlainControlFile_data()
    {
        // The name and the text are those of the control file, while the kind tells the test what
        // to put beside it or in its place.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // the log's reason; empty: read
        const QByteArray control = "Package: klarvis\nVersion: 9.9.9\nArchitecture: amd64\n";
        QTest::newRow("one control file") << QByteArray("./control") << control << "one"
                                          << "";
        QTest::newRow("without the leading folder") << QByteArray("control") << control << "one"
                                                    << "";
        QTest::newRow("a second control file") << QByteArray("./control") << control << "twice"
                                               << "control mehrfach im Steuerarchiv";
        // In a tar header type 2 is a symbolic link. The entry is refused for its type, so the
        // target is of no account.
        QTest::newRow("a link in its place") << QByteArray("./control") << control << "link"
                                             << "Eintrag ./control der Art 2 im Steuerarchiv";
        QTest::newRow("no control file") << QByteArray("./control") << control << "none"
                                         << "kein control im Steuerarchiv";
        // The test adds 1 MiB of "#" to a valid text, well past the 262144 bytes named in the
        // reason. The size is checked before the text is parsed, or the reason would speak of a
        // field without a colon.
        QTest::newRow("an oversized control file") << QByteArray("./control") << control << "huge"
                                                   << "control groesser als 262144 Bytes";
        QTest::newRow("named through another folder") << QByteArray("x/../control") << control << "one"
                                                      << "Eintrag x/../control nicht oben im Steuerarchiv";
        // The control file itself is fine here. A single other member with a detour in its path is
        // enough to refuse the archive.
        QTest::newRow("another member through \"..\"") << QByteArray("./control") << control << "dotdot"
                                                       << "Eintrag ./x/../md5sums nicht oben im Steuerarchiv";
        QTest::newRow("named with an extra folder step") << QByteArray("././control") << control << "one"
                                                         << "Eintrag ././control nicht oben im Steuerarchiv";
        QTest::newRow("two Package fields")
            << QByteArray("./control") << QByteArray("Package: klarvis\nVersion: 9.9.9\nPackage: klarvis\n") << "one"
            << "Feld Package mehrfach in control";
        // Both lines say the same version, so nothing is in doubt about its value; the repetition
        // alone is refused.
        QTest::newRow("two Version fields")
            << QByteArray("./control") << QByteArray("Package: klarvis\nVersion: 9.9.9\nVersion: 9.9.9\n") << "one"
            << "Feld Version mehrfach in control";
        QTest::newRow("a second paragraph")
            << QByteArray("./control") << QByteArray(control + "\nPackage: andere\nVersion: 1.0.0\n") << "one"
            << "mehr als ein Absatz in control";
    }

    void readsOnlyOnePlainControlFile()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, control);
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const bool readable = refusal.isEmpty();
        // The callback adds the members, and their order is the order of the calls. The control
        // file is deliberately not the first member, so the reader has to go past another one.
        const QByteArray package = test::handmadePackage([&](const auto& add) {
            add({"./md5sums", "", {}});
            if (kind == QLatin1String("dotdot"))
                add({"./x/../md5sums", "", {}});
            // The third value of an entry is the target of a link. The link row gives one and
            // leaves the content empty; the other kinds do the reverse.
            if (kind == QLatin1String("link"))
                add({name, {}, "/etc/passwd"});
            else if (kind == QLatin1String("huge"))
                add({name, control + QByteArray(1024 * 1024, '#'), {}});
            else if (kind != QLatin1String("none"))
                add({name, control, {}});
            // The second file is called "control" and the first "./control". They are two
            // spellings of one name and have to be counted as the same file; the version 99.0.0
            // would show if the later one won.
            if (kind == QLatin1String("twice"))
                add({"control", "Package: klarvis\nVersion: 99.0.0\n", {}});
        });
        const QString path = m_dir.filePath(QStringLiteral("handgemacht.deb"));
        test::writeFile(path, package);
        // Compared as the whole message, not as a pattern, so each row pins the exact reason in
        // the log.
        if (!readable)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("[UpdateDownload] Paketangaben nicht lesbar: ") + refusal));
        PackageFields fields;
        QCOMPARE(readPackageFields(path, &fields), readable);
        if (readable) {
            QCOMPARE(fields.package, QStringLiteral("klarvis"));
            QCOMPARE(fields.version, QStringLiteral("9.9.9"));
        }
    }

    // A control archive passes only in the shape a package builder writes, which every tar unpacks
    // alike. The others, each measured against dpkg itself: headers that rename the next member
    // (which libarchive ignores or applies otherwise), a path through a link, a member below the
    // control file, a subfolder.
    void readsOnlyWhatABuilderWrites_data()
    {
        QTest::addColumn<QList<ArchiveEntry>>("entries"); // after "./" and the genuine "./control"
        QTest::addColumn<QString>("dpkgReads");           // empty: dpkg refuses the package
        QTest::addColumn<QString>("refusal");             // the log's reason; empty: read as klarvis 9.9.9
        // The version 0.1 and the name "other" differ from the genuine control file, so the result
        // of dpkg shows which of the files it took.
        const QByteArray old = "Package: klarvis\nVersion: 0.1\nArchitecture: amd64\n";
        const QByteArray other = "Package: other\nVersion: 0.1\nArchitecture: amd64\n";
        QTest::newRow("files beside the control file")
            << QList<ArchiveEntry>{{"./md5sums", "", {}}, {"./postinst", "#!/bin/sh\n", {}}} << "klarvis 9.9.9"
            << "";
        // The archive plainly lists "./control" with 9.9.9 and "./foo" with 0.1. The header of
        // type g gives the next member the path "control", so dpkg ends up with 0.1. A reader that
        // ignored the header would see 9.9.9, hence the refusal at the header itself.
        QTest::newRow("a global header naming the next member control")
            << QList<ArchiveEntry>{{"pax_global_header", test::paxRecords({{"path", "control"}}), {}, 'g'},
                                   {"./foo", old, {}}}
            << "klarvis 0.1"
            << "Eintrag pax_global_header der Art g im Steuerarchiv";
        QTest::newRow("a pax header renaming the next member")
            << QList<ArchiveEntry>{{"./PaxHeaders/foo", test::paxRecords({{"path", "./control"}}), {}, 'x'},
                                   {"./foo", old, {}}}
            << "klarvis 0.1"
            << "Eintrag ./PaxHeaders/foo der Art x im Steuerarchiv";
        // The content of type L is the name for the next member. "./control" has 9 characters, and
        // the length 10 takes in the closing NUL.
        QTest::newRow("a long name renaming the next member")
            << QList<ArchiveEntry>{{"././@LongLink", QByteArray("./control", 10), {}, 'L'}, {"./foo", old, {}}}
            << "klarvis 0.1"
            << "Eintrag ././@LongLink der Art L im Steuerarchiv";
        // "./d" points to the folder it lies in, so writing "./d/control" replaces the genuine
        // control file. Refusing the link is enough; the member behind it is not reached.
        QTest::newRow("a control file through a link to the top folder")
            << QList<ArchiveEntry>{{"./d", {}, "."}, {"./d/control", old, {}}} << "klarvis 0.1"
            << "Eintrag ./d der Art 2 im Steuerarchiv";
        QTest::newRow("another package's control file through a link")
            << QList<ArchiveEntry>{{"./d", {}, "."}, {"./d/control", other, {}}} << "other 0.1"
            << "Eintrag ./d der Art 2 im Steuerarchiv";
        // dpkg reads the right version here. The archive is refused nevertheless, because only
        // plain files beside the control file are accepted, whatever a given case would lead to.
        QTest::newRow("a hard link to the control file")
            << QList<ArchiveEntry>{{"./copy", {}, "./control", '1'}} << "klarvis 9.9.9"
            << "Eintrag ./copy der Art 1 im Steuerarchiv";
        // "./control" is already a file when a member below it is to be unpacked, so dpkg fails as
        // well and its column stays empty.
        QTest::newRow("a member below the control file") << QList<ArchiveEntry>{{"./control/x", old, {}}} << ""
                                                         << "Eintrag ./control/x nicht oben im Steuerarchiv";
        QTest::newRow("a subfolder") << QList<ArchiveEntry>{{"./sub/", {}, {}, '5'}, {"./sub/x", "", {}}}
                                     << "klarvis 9.9.9"
                                     << "Ordner ./sub/ im Steuerarchiv";
        // The length is given because the literal holds a NUL, where the array would otherwise
        // end: 17 bytes for the first line and 20 for the second make 37. dpkg stops at the NUL
        // and reads 9.9.9, while the check refuses the version.
        QTest::newRow("a NUL in the version")
            << QList<ArchiveEntry>{{"./control", QByteArray("Package: klarvis\nVersion: 9.9.9\0junk\n", 37), {}}}
            << "klarvis 9.9.9"
            << "ungueltige Version: 9.9.9\\x00junk";
    }

    void readsOnlyWhatABuilderWrites()
    {
        QFETCH(QList<ArchiveEntry>, entries);
        // The column's variable hides the function of the same name, which is why the call further
        // down is written with a leading "::".
        QFETCH(QString, dpkgReads);
        QFETCH(QString, refusal);
        const QByteArray package = test::handmadePackage([&](const auto& add) {
            // The archive opens with its top folder as an entry of type 5, as the comment on the
            // column says. This one folder is accepted, unlike the subfolder in the rows.
            add({"./", {}, {}, '5'});
            // A row's own control file takes the genuine one's place.
            if (entries.isEmpty() || entries.first().name != "./control")
                add({"./control", "Package: klarvis\nVersion: 9.9.9\nArchitecture: amd64\n", {}});
            for (const ArchiveEntry& entry : std::as_const(entries))
                add(entry);
        });
        const QString path = m_dir.filePath(QStringLiteral("gebaut.deb"));
        test::writeFile(path, package);
        // The expectation about dpkg is tested before the check runs. If another dpkg reads a row
        // differently, the test fails here and not at the code under test.
        QCOMPARE(::dpkgReads(path), dpkgReads);

        if (!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("[UpdateDownload] Paketangaben nicht lesbar: ") + refusal));
        PackageFields fields;
        QCOMPARE(readPackageFields(path, &fields), refusal.isEmpty());
        if (refusal.isEmpty())
            QCOMPARE(fields.package + QLatin1Char(' ') + fields.version, dpkgReads);
    }

    // A signed package whose control archive holds far more than a control archive does, in
    // bytes or in files: the check ends at the bound well within its time, writes nothing and
    // leaves nothing behind.
    void boundsWhatTheCheckReads_data()
    {
        QTest::addColumn<qint64>("fillerBytes");
        QTest::addColumn<int>("fillerFiles");
        // Both amounts are derived from the default limits, eight times the bytes and four times
        // the entries, so the rows stay beyond the bounds when these are changed.
        QTest::newRow("one large file") << 8 * PackageReadLimits().maxArchiveBytes << 0;
        QTest::newRow("many empty files") << qint64(0) << 4 * PackageReadLimits().maxEntries;
    }

    void boundsWhatTheCheckReads()
    {
        QFETCH(qint64, fillerBytes);
        QFETCH(int, fillerFiles);
        const QByteArray package =
            m_update.debianPackage(QStringLiteral("klarvis"), QStringLiteral("9.9.9"), 1024, fillerBytes, fillerFiles);
        QVERIFY(!package.isEmpty());
        // The filler shrinks when packed: the file stays below 1 MiB, so its size alone would not
        // give away how much comes out of it.
        QVERIFY(package.size() < 1024 * 1024);
        const QString path = m_dir.filePath(QStringLiteral("aufgeblaeht.deb"));
        test::writeFile(path, package);

        // Has to stand before the check, so that whatever it starts inherits the watched folder.
        OwnTempFolder temp;
        QVERIFY(temp.isValid());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] Paketangaben nicht lesbar: ")));
        PackageFields fields;
        QString reason;
        // Only the time differs from the defaults. The bounds for bytes and entries keep the
        // values from which the rows were derived.
        PackageReadLimits limits;
        limits.timeoutMs = 30000;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!readPackageFields(path, &fields, &reason, limits));
        // Only a hang is caught here: the bound is the limit itself.
        QVERIFY2(clock.elapsed() < limits.timeoutMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reason, QStringLiteral("Paketangaben nicht lesbar"));
        // Checked while the folder still exists; it goes with the object at the end of the test.
        QCOMPARE(temp.entries(), QStringList());
    }

    // dpkg-deb unpacks the control archive through children of its own; at the time limit they
    // all end with it, and its temporary folder goes.
    void endsTheWholeGroupAtTheLimit()
    {
        // The limit has to leave dpkg-deb the time to fork its children, which a busy machine
        // stretches: a check that ended before they showed runs again with twice the limit.
        int readers = 0;
        // The limit runs through 700, 1400, 2800 and so on up to 44800 ms; the next step, 89600,
        // fails the check below, so there are at most seven tries. Two readers are needed because
        // one would be dpkg-deb alone, which would say nothing about its children.
        for (int limitMs = 700; readers < 2; limitMs *= 2) {
            QVERIFY2(limitMs < 60000, qPrintable(QString::number(readers)));
            endsTheWholeGroupWithin(limitMs, readers);
            // A failed check in the helper returns only from the helper. Without this question the
            // loop would go on to the next limit after a failure.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // A package of this application, version 9.9.9 with a maintainer script, made by CPack's
    // Debian generator as the releases are, at `path`.
    bool cpackPackage(const QString& path)
    {
        const QString source = m_dir.filePath(QStringLiteral("cpack"));
        const QString build = m_dir.filePath(QStringLiteral("cpack-build"));
        if (!QDir().mkpath(source))
            return false;
        test::writeFile(source + QStringLiteral("/postinst"), "#!/bin/sh\nexit 0\n");
        // "LANGUAGES NONE" spares the test a compiler. CPACK_PACKAGE_FILE_NAME fixes the name of
        // the result, klarvis.deb, which the copy at the end relies on.
        test::writeFile(source + QStringLiteral("/CMakeLists.txt"), R"(cmake_minimum_required(VERSION 3.20)
project(klarvis VERSION 9.9.9 LANGUAGES NONE)
install(FILES CMakeLists.txt DESTINATION share/klarvis)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klarvis)
set(CPACK_PACKAGE_FILE_NAME klarvis)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER Orvantis)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/postinst)
include(CPack)
)");
        // The order matters: cmake configures the project and writes CPackConfig.cmake into the
        // build folder, and cpack then reads that file and puts the package beside it.
        for (const QStringList& command :
             {QStringList{QStringLiteral("cmake"), QStringLiteral("-S"), source, QStringLiteral("-B"), build},
              QStringList{QStringLiteral("cpack"), QStringLiteral("--config"),
                          build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), build}}) {
            QProcess tool;
            tool.start(command.first(), command.mid(1));
            if (!tool.waitForFinished(test::scaledMs(120000)) || tool.exitStatus() != QProcess::NormalExit
                || tool.exitCode() != 0) {
                qWarning() << command << tool.readAllStandardOutput() << tool.readAllStandardError();
                return false;
            }
        }
        // QFile::copy() does not overwrite, and an earlier row may have left a package under this
        // name.
        QFile::remove(path);
        return QFile::copy(build + QStringLiteral("/klarvis.deb"), path);
    }

    // One check of a package that stops arriving, ended at `limitMs`; `readersSeen`: how many of
    // its readers were seen while it waited.
    void endsTheWholeGroupWithin(int limitMs, int& readersSeen)
    {
        const QByteArray package = m_update.debianPackage(QStringLiteral("klarvis"), QStringLiteral("9.9.9"), 1024);
        QVERIFY(!package.isEmpty());
        // A package that arrives up to the start of its control archive, and then no more.
        const QString path = m_dir.filePath(QStringLiteral("stockend-%1-%2.deb").arg(::getpid()).arg(limitMs));
        // The path carries the pid and the limit, so each try has a fresh pipe; mkfifo() fails on
        // an existing name. The unique path also serves below to recognise the readers by their
        // command line.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Opening for writing alone would block until a reader comes. Held open like this, the
        // pipe also never reports its end, so the readers keep waiting for the rest of the
        // package.
        const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
        QVERIFY(writer >= 0);
        // The first 132 bytes are the mark of the ar archive (8), two member headers (60 each) and
        // the 4 bytes of "debian-binary". The remaining 68 belong to the control archive, which
        // thus begins and then stalls.
        QCOMPARE(::write(writer, package.constData(), 200), ssize_t(200));

        OwnTempFolder temp;
        QVERIFY(temp.isValid());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[UpdateDownload\\] Paketangaben nicht lesbar: ")));
        // Tells the loop below that the check has returned. The plain "read" next to it needs no
        // such care, as it is looked at only after join().
        std::atomic<bool> done = false;
        bool read = true;
        PackageReadLimits limits;
        limits.timeoutMs = limitMs;
        // The check blocks until its limit, so it runs in a thread of its own while this one
        // watches the processes.
        std::thread check([&] {
            PackageFields fields;
            read = readPackageFields(path, &fields, nullptr, limits);
            done = true;
        });
        // Who reads the package while the check waits: dpkg-deb and the children it forked.
        QList<ProcessEntry> readers;
        while (!done) {
            for (const ProcessEntry& entry : processes()) {
                const bool known = std::any_of(readers.cbegin(), readers.cend(),
                                               [&](const ProcessEntry& seen) { return seen.pid == entry.pid; });
                // A child that was forked without starting another program still shows the command
                // line of its parent, path included, so it is found like dpkg-deb itself. Each pid
                // is recorded once.
                if (!known && entry.commandLine.contains(QFile::encodeName(path)))
                    readers.append(entry);
            }
            // The pause bounds the load of the watching; a reader that lives for less than this
            // can be missed, which the check by group below makes up for.
            QThread::msleep(20);
        }
        check.join();

        // Taken before the pipe is closed. A reader that survived is still waiting on it now,
        // whereas closing first would give it the end of the file and let it leave by itself.
        const QList<ProcessEntry> after = processes();
        ::close(writer);
        QVERIFY(!read);
        // Set anew at each try, not added up, so two readers must have been seen within one and
        // the same check.
        readersSeen = int(readers.size());
        for (const ProcessEntry& reader : readers) {
            // The readers must not run in the test's own process group, because ending that group
            // as a whole would take the test with it.
            QVERIFY(reader.group != ::getpgrp());
            for (const ProcessEntry& entry : after) {
                // Matching the group also catches a child that appeared between two looks and was
                // not recorded. Zombies are left out, since they run no more.
                if (living(entry) && (entry.pid == reader.pid || entry.group == reader.group))
                    QFAIL(qPrintable(QStringLiteral("%1 (%2) lives on")
                                         .arg(entry.pid)
                                         .arg(QString::fromLocal8Bit(entry.commandLine))));
            }
        }
        QCOMPARE(temp.entries(), QStringList());
    }
};

// The tests run one after the other in one process, which matters here: TMPDIR and the processes
// seen in /proc are not confined to a single test.
QTEST_MAIN(TestPackageIdentity)
#include "tst_package_identity.moc"
