// The build step that puts the QML compiler's register declarations into one order: it sorts the
// runs it knows, and fails the build on a file whose compiled functions it cannot find them in.

#include "fixtures/test_timeouts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text stops just before the line that marks argumentsPtr as unused, so each row below adds
// its own spelling of it. That spelling decides whether the tool finds the declarations or fails.
const QByteArray kOpening =
    "    [](const QQmlPrivate::AOTCompiledContext *aotContext, void *dataPtr, void **argumentsPtr) {\n"
    "        wrapCall(aotContext, dataPtr, argumentsPtr, [](const QQmlPrivate::AOTCompiledContext *aotContext, void "
    "**argumentsPtr) {\n"
    "Q_UNUSED(aotContext)\n";

} // namespace

class TestQmlCacheOrder : public QObject
{
    Q_OBJECT

private slots:
    void ordersOrFails_data()
    {
        QTest::addColumn<QByteArray>("generated");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");

        // r7_1 stands before r2_1 here and after it in the expected text, while the return line
        // stays behind both.
        const QByteArray unordered = kOpening + "Q_UNUSED(argumentsPtr)\nQObject *r7_1;\nQObject *r2_1;\nreturn r2_1;\n";
        const QByteArray ordered = kOpening + "Q_UNUSED(argumentsPtr)\nQObject *r2_1;\nQObject *r7_1;\nreturn r2_1;\n";
        QTest::newRow("registers put in order") << unordered << 0 << ordered;
        QTest::newRow("in order already") << ordered << 0 << ordered;
        // The two lines are out of alphabetical order and must stay so: without a compiled
        // function the tool neither sorts nor fails.
        QTest::newRow("no compiled function") << QByteArray("int x;\nint b;\n") << 0 << QByteArray("int x;\nint b;\n");
        // Only the semicolon after Q_UNUSED(argumentsPtr) sets this apart from the unordered row,
        // and that is enough for exit code 1.
        const QByteArray otherForm = kOpening + "Q_UNUSED(argumentsPtr);\nQObject *r7_1;\nQObject *r2_1;\n";
        QTest::newRow("registers written otherwise") << otherForm << 1 << otherForm;
        // The first function alone would be sorted. Expecting the whole input back shows that one
        // unknown function keeps the tool from rewriting the other.
        const QByteArray oneOfTwo = unordered + kOpening + "(void)argumentsPtr;\nQObject *r3_1;\n";
        QTest::newRow("one function of two written otherwise") << oneOfTwo << 1 << oneOfTwo;
    }

    void ordersOrFails()
    {
        QFETCH(QByteArray, generated);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Main_qml.cpp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(generated);
        // Closing flushes the buffered bytes before the other process reads them, and lets the
        // same object be opened again for reading.
        file.close();
        QProcess tool;
        tool.start(QStringLiteral(KLARVIS_QMLCACHE_ORDER), {path});
        QVERIFY(tool.waitForFinished(klarvis::test::scaledMs(30000)));
        // Checked first because an exit code means nothing after a crash.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        if (exitCode != 0)
            QVERIFY(tool.readAllStandardError().contains("Main_qml.cpp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }
};

QTEST_GUILESS_MAIN(TestQmlCacheOrder)
#include "tst_qmlcache_order.moc"
