/*
 * Checks the ordering and validity rules of ReleaseVersion with two table-driven tests. Qt Test
 * pairs each test slot with the slot of the same name plus _data, and runs the test once per row
 * that the latter adds. The order table holds valid pairs with their expected result, and the
 * malformed table holds texts that must be rejected. Both tests also go through isNewer, which
 * takes the raw strings, so parsing and comparison are checked together. The rows share no state,
 * so a new rule needs just a new row.
 */
#include "service/release_version.h"

#include <QTest>

using namespace klarvis;

class TestReleaseVersion : public QObject
{
    Q_OBJECT

private slots:
    // The order of two versions, as an offer would be measured against the installed one.
    void order_data()
    {
        // QFETCH looks these columns up by name and type at run time, so a rename here must be
        // repeated in order(). Each row streams its values in this column order.
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("order"); // -1 before, 0 the same, 1 after

        QTest::newRow("patch newer") << "1.1.2"
                                     << "1.1.1" << 1;
        QTest::newRow("same") << "1.1.1"
                              << "1.1.1" << 0;
        QTest::newRow("older") << "1.0.9"
                               << "1.1.1" << -1;
        // As text, 1.10.0 would come first, because '1' sorts before '9' in the second part; as
        // numbers, 10 is greater than 9.
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.9" << 1;
        QTest::newRow("leading zeros") << "1.01.1"
                                       << "1.1.1" << 0;
        QTest::newRow("missing parts are zero") << "1.2"
                                                << "1.2.0" << 0;
        QTest::newRow("more parts") << "1.2.0.1"
                                    << "1.2.0" << 1;
        // The second parts have 23 digits and differ in the last one, so an integer conversion
        // that overflows or a rounded double could not tell them apart.
        QTest::newRow("numbers beyond 64 bits") << "1.99999999999999999999999"
                                                << "1.99999999999999999999998" << 1;
        QTest::newRow("pre-release before its release") << "1.2.0-rc1"
                                                        << "1.2.0" << -1;
        QTest::newRow("pre-release after the older release") << "1.2.0-beta.1"
                                                             << "1.1.1" << 1;
        QTest::newRow("pre-release of the installed one") << "1.1.1-rc2"
                                                          << "1.1.1" << -1;
        QTest::newRow("beta before rc") << "1.2.0-beta.2"
                                        << "1.2.0-rc.1" << -1;
        QTest::newRow("numeric identifiers by value") << "1.2.0-beta.10"
                                                      << "1.2.0-beta.9" << 1;
        // Semantic Versioning would compare beta10 and beta9 as text and put beta10 first; here
        // the digit run counts as a number, so 10 beats 9.
        QTest::newRow("digits inside an identifier by value") << "1.2.0-beta10"
                                                              << "1.2.0-beta9" << 1;
        QTest::newRow("numeric before letters") << "1.2.0-1"
                                                << "1.2.0-alpha" << -1;
        QTest::newRow("more identifiers") << "1.2.0-beta.1.1"
                                          << "1.2.0-beta.1" << 1;
        QTest::newRow("letter case ignored") << "1.2.0-RC2"
                                             << "1.2.0-rc2" << 0;
        QTest::newRow("build information does not count") << "1.2.0+7"
                                                          << "1.2.0+9" << 0;
        QTest::newRow("leading v") << "v1.2.0"
                                   << "1.1.1" << 1;
        QTest::newRow("surrounding blanks") << " 1.2.0 "
                                            << "1.2.0" << 0;
        // The longest text that can still be a version.
        QTest::newRow("64 characters") << QStringLiteral("1.2.0+") + QString(58, QLatin1Char('A')) << "1.2.0" << 0;
    }

    void order()
    {
        QFETCH(QString, offered);
        QFETCH(QString, installed);
        QFETCH(int, order);
        const ReleaseVersion a(offered);
        const ReleaseVersion b(installed);
        QVERIFY(a.isValid());
        QVERIFY(b.isValid());
        // QCOMPARE wants exact equality, so compare must return -1, 0 or 1, not just a value with
        // the right sign.
        QCOMPARE(ReleaseVersion::compare(a, b), order);
        // Swapping the arguments must flip the sign, which covers the opposite direction without a
        // second row.
        QCOMPARE(ReleaseVersion::compare(b, a), -order);
        QCOMPARE(ReleaseVersion::isNewer(offered, installed), order > 0);
    }

    // Something that is no version is newer than nothing, and nothing is newer than it.
    void malformed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "neueste";
        QTest::newRow("blank inside") << "1.2.0 beta";
        QTest::newRow("empty part") << "1..2";
        QTest::newRow("trailing dot") << "1.2.";
        QTest::newRow("letters in the numbers") << "1.2a.0";
        QTest::newRow("empty pre-release") << "1.2.0-";
        QTest::newRow("empty identifier") << "1.2.0-beta..1";
        QTest::newRow("slash in the pre-release") << "1.2.0-beta/2";
        QTest::newRow("sign") << "-1.2.0";
        // 6 characters plus 59 make 65, one over the limit that the "64 characters" row of
        // order_data() just reaches.
        QTest::newRow("longer than a version") << QStringLiteral("1.2.0+") + QString(59, QLatin1Char('A'));
        // Also 65 characters, this time all in the numbers, so the limit applies to the whole text
        // and not just to build information.
        QTest::newRow("long numbers") << QStringLiteral("1.") + QString(63, QLatin1Char('9'));
    }

    void malformed()
    {
        QFETCH(QString, text);
        QVERIFY(!ReleaseVersion(text).isValid());
        QVERIFY(!ReleaseVersion::isNewer(text, QStringLiteral("1.1.1")));
        // An unreadable installed version yields no offer, even for a high valid one such as
        // 9.9.9.
        QVERIFY(!ReleaseVersion::isNewer(QStringLiteral("9.9.9"), text));
    }
};

QTEST_APPLESS_MAIN(TestReleaseVersion)
#include "tst_release_version.moc"
