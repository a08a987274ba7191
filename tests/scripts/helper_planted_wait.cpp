// A Qt Test program whose every function waits for what never comes, each in one form of the
// suite's try-waits (fixtures/test_timeouts.h): each has to fail with its own message when its
// wait ends, before Qt Test's limit of the function and CTest's of the test end it
// (tests/scripts/tst_setup_scripts.cpp).

#include "fixtures/test_timeouts.h"

#include <QObject>
#include <QTest>

namespace {

constexpr int kDayMs = 24 * 60 * 60 * 1000;

bool comes()
{
    return false;
}

} // namespace

class PlantedWait : public QObject
{
    Q_OBJECT

private slots:
    void verify()
    {
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(comes(), klarvis::test::scaledMs(kDayMs));
    }
    void verify2()
    {
        KLARVIS_TRY_VERIFY2_WITH_TIMEOUT(comes(), "it never comes", klarvis::test::scaledMs(kDayMs));
    }
    void compare()
    {
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(comes(), true, klarvis::test::scaledMs(kDayMs));
    }
    void plain()
    {
        KLARVIS_TRY_VERIFY(comes());
    }
    // A row that takes a while before the next one plants its wait: Qt 6.4's limit may count
    // from the function's start.
    void rows_data()
    {
        QTest::addColumn<bool>("planted");
        QTest::newRow("first") << false;
        QTest::newRow("second") << true;
    }
    void rows()
    {
        QFETCH(bool, planted);
        if (!planted) {
            QTest::qWait(2000);
            return;
        }
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(comes(), klarvis::test::scaledMs(kDayMs));
    }
};

QTEST_GUILESS_MAIN(PlantedWait)

#include "helper_planted_wait.moc"
