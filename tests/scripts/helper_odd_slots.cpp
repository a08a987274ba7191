// A Qt Test program whose test functions are written in every way the language allows, some with
// data rows: the registration of tests per function and row (tests/limits/) must find each
// (tests/scripts/tst_setup_scripts.cpp). Each function says that it ran.

#include <QTest>

class OddSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
    }

    // clang-format off
    void plain()
    {
        qInfo("ran plain");
    }
    void onOneLine() { qInfo("ran onOneLine"); }
    void
    returnTypeAbove()
    {
        qInfo("ran returnTypeAbove");
    }
    void  spaced ( ) { qInfo("ran spaced"); }
    void rows_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("first row") << 1;
        QTest::newRow("second, with: a colon") << 2;
    }
    void rows()
    {
        QFETCH(int, number);
        qInfo("ran rows %d", number);
    }
    // A tag no test name can carry whole: the function runs whole.
    void oddTag_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << 1;
        QTest::newRow("[bracketed; and split]") << 2;
    }
    void oddTag()
    {
        QFETCH(int, number);
        qInfo("ran oddTag %d", number);
    }
    // clang-format on

    void cleanupTestCase()
    {
    }
};

QTEST_GUILESS_MAIN(OddSlots)
#include "helper_odd_slots.moc"
