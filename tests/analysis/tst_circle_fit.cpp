/*
 * Checks the circle fit and its quality figures against point sets whose answer is known
 * beforehand. A test builds points by table or formula, gets centre and radius from
 * computeCenterFromMeasurements, and, where the fit is valid, passes the same points with that
 * result to computeQualityFromMeasurements for the remaining shape, the coverage and the centre
 * uncertainty. The sets go from exact circles through degenerate and deformed ones to a seeded
 * noise simulation.
 */
#include "analysis/circle_fit.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace klarvis;

// Makes the vector a Qt meta type, the form in which addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(std::vector<QPointF>)

namespace {

// Integer points on the circle of radius 25, in an order that jumps around the circle so that every
// prefix of three or more points is spread out.
std::vector<QPointF> latticePoints(int count, QPointF center)
{
    // The squares of each pair add up to 625, such as 576 + 49 for {24, 7}, so the points lie on
    // the circle without rounding. The table has 15 entries, which is the upper limit for `count`.
    static const int offsets[][2] = {{24, 7},  {-20, 15}, {7, -24},  {-15, -20}, {25, 0},
                                     {0, 25},  {-24, -7}, {20, -15}, {-7, 24},   {15, 20},
                                     {-25, 0}, {0, -25},  {24, -7},  {-20, -15}, {7, 24}};
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(center.x() + offsets[i][0], center.y() + offsets[i][1]);
    return points;
}

std::vector<QPointF> onCircle(int count, QPointF center, double radius, double startDeg, double spanDeg = 360.0)
{
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` leaves the end of the span out, so a full turn does not repeat its
        // first point. Five points over 150 degrees stand 30 apart and, started at 10, reach to
        // 130.
        const double a = (startDeg + spanDeg * i / count) * std::numbers::pi / 180.0;
        points.emplace_back(center.x() + radius * std::cos(a), center.y() + radius * std::sin(a));
    }
    return points;
}

} // namespace

class TestCircleFit : public QObject
{
    Q_OBJECT

private slots:
    void exactCircle_data();
    void exactCircle();
    void degeneratePointsFail_data();
    void degeneratePointsFail();
    void divergingIterationIsLogged();
    void ellipseShowsOrderTwo();
    void harmonicOrdersExamined_data();
    void harmonicOrdersExamined();
    void coverageGap_data();
    void coverageGap();
    void centreErrorAgreesWithTheory_data();
    void centreErrorAgreesWithTheory();
};

void TestCircleFit::exactCircle_data()
{
    QTest::addColumn<int>("count");
    for (int n = 3; n <= 15; ++n)
        QTest::addRow("%d points", n) << n;
}

void TestCircleFit::exactCircle()
{
    QFETCH(int, count);
    // Halves and quarters are exact in binary, so the input carries no rounding error and the 1e-9
    // limits measure the fit alone.
    const QPointF center(1630.5, 1224.25);
    const auto points = latticePoints(count, center);

    const CircleFit fit = computeCenterFromMeasurements(points);
    QVERIFY(fit.valid);
    QVERIFY(std::abs(fit.center.x() - center.x()) < 1e-9);
    QVERIFY(std::abs(fit.center.y() - center.y()) < 1e-9);
    QVERIFY(std::abs(fit.radius - 25.0) < 1e-9);
    QVERIFY(fit.stdDev < 1e-9);

    const FitQuality quality = computeQualityFromMeasurements(points, fit.center, fit.radius);
    QVERIFY(std::isfinite(quality.centerSigma));
    QVERIFY(quality.centerSigma < 1e-9);
    QVERIFY(quality.dominantAmp < 1e-9);
    // Three points fix a circle exactly and leave no shape to name, so order 0 is expected. With
    // more points the order of a mere rounding residue is arbitrary and is not checked.
    if (count == 3)
        QCOMPARE(quality.dominantOrder, 0);
}

void TestCircleFit::degeneratePointsFail_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::newRow("none") << std::vector<QPointF>{};
    QTest::newRow("two points") << std::vector<QPointF>{{0, 0}, {10, 10}};
    QTest::newRow("three collinear") << std::vector<QPointF>{{100, 100}, {200, 150}, {300, 200}};
    QTest::newRow("six collinear") << std::vector<QPointF>{{10, 5}, {20, 5}, {30, 5}, {40, 5}, {50, 5}, {60, 5}};
    QTest::newRow("coincident") << std::vector<QPointF>{{640.25, 360.5},
                                                        {640.25, 360.5},
                                                        {640.25, 360.5},
                                                        {640.25, 360.5}};
    QTest::newRow("two spots repeated") << std::vector<QPointF>{{100, 100}, {300, 300}, {100, 100}, {300, 300}};
}

void TestCircleFit::degeneratePointsFail()
{
    QFETCH(std::vector<QPointF>, points);
    QVERIFY(!computeCenterFromMeasurements(points).valid);
}

// Two coincident spots and a third: rounding makes the polynomial's Newton iteration grow, which
// is logged once with its fallback and is no failure of its own.
void TestCircleFit::divergingIterationIsLogged()
{
    // Any warning other than the one announced next fails the test, and so does a second copy of
    // it, since ignoreMessage covers a single occurrence.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg, "[Calibration] Taubin-Newton divergiert, Fallback auf Centroid");
    const CircleFit fit = computeCenterFromMeasurements({{3, 6}, {3, 6}, {20, 7}});
    QVERIFY(!fit.valid);
}

void TestCircleFit::ellipseShowsOrderTwo()
{
    const QPointF center(960.0, 540.0);
    std::vector<QPointF> points;
    for (int i = 0; i < 8; ++i) {
        const double a = (-45.0 - 45.0 * i) * std::numbers::pi / 180.0;
        // Half axes of 305 and 295 give a radius of about 300 + 5 * cos(2a), hence order 2 with
        // amplitude 5. The eight points are symmetric about the centre, so the deformation does
        // not move it.
        points.emplace_back(center.x() + 305.0 * std::cos(a), center.y() + 295.0 * std::sin(a));
    }
    const CircleFit fit = computeCenterFromMeasurements(points);
    QVERIFY(fit.valid);
    QVERIFY(std::abs(fit.center.x() - center.x()) < 1e-6);
    QVERIFY(std::abs(fit.center.y() - center.y()) < 1e-6);

    const FitQuality quality = computeQualityFromMeasurements(points, fit.center, fit.radius);
    QCOMPARE(quality.dominantOrder, 2);
    QVERIFY2(std::abs(quality.dominantAmp - 5.0) < 0.1, qPrintable(QString::number(quality.dominantAmp)));
}

void TestCircleFit::harmonicOrdersExamined_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("expected");
    QTest::newRow("15 points see order 7") << 15 << 7 << 7;
    QTest::newRow("14 points see order 7") << 14 << 7 << 7;
    QTest::newRow("12 points see order 6") << 12 << 6 << 6;
    QTest::newRow("5 points see order 2") << 5 << 2 << 2;
    // With 16 points order 7 is still the highest examined, so an order-8 shape is not named.
    QTest::newRow("16 points stop at order 7") << 16 << 8 << 0;
}

void TestCircleFit::harmonicOrdersExamined()
{
    QFETCH(int, count);
    QFETCH(int, order);
    QFETCH(int, expected);
    const QPointF center(800.0, 600.0);
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        // The 0.1 rad offset keeps an order of half the point count from being sampled at its
        // peaks: with 14 points and order 7 the deviations alternate between about +1.53 and -1.53
        // px instead of 2.
        const double a = 2.0 * std::numbers::pi * i / count + 0.1;
        const double r = 400.0 + 2.0 * std::cos(order * a);
        points.emplace_back(center.x() + r * std::cos(a), center.y() + r * std::sin(a));
    }
    const CircleFit fit = computeCenterFromMeasurements(points);
    QVERIFY(fit.valid);
    const FitQuality quality = computeQualityFromMeasurements(points, fit.center, fit.radius);
    // 0 stands for no named order. At 16 points the order-8 wave alternates by about 1.39 px
    // either way from point to point, and hardly any of it may leak into the examined orders.
    if (expected == 0) {
        QVERIFY(quality.dominantAmp < 0.1);
    } else {
        QCOMPARE(quality.dominantOrder, expected);
        // At half the point count the sampled harmonic is only known up to its phase.
        if (2 * order < count)
            QVERIFY(std::abs(quality.dominantAmp - 2.0) < 0.05);
    }
    QVERIFY(std::isfinite(quality.centerSigma));
}

void TestCircleFit::coverageGap_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<double>("gap");
    const QPointF c(500, 400);
    QTest::newRow("four at right angles") << onCircle(4, c, 200, -45) << 90.0;
    QTest::newRow("three spread") << onCircle(3, c, 200, -45) << 120.0;
    // Five points over 120 degrees: the missing part of the circle is the gap.
    QTest::newRow("less than a half circle") << onCircle(5, c, 200, 10, 150) << 240.0;
    // These points run from 150 to 450 degrees, past 180 and 360, where angles start over; a
    // difference taken across that jump without wrapping would show as a wrong gap.
    QTest::newRow("across the angle wrap") << onCircle(6, c, 200, 150, 360) << 60.0;
}

void TestCircleFit::coverageGap()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(double, gap);
    const CircleFit fit = computeCenterFromMeasurements(points);
    QVERIFY(fit.valid);
    const FitQuality quality = computeQualityFromMeasurements(points, fit.center, fit.radius);
    QVERIFY2(std::abs(quality.coverageGapDeg - gap) < 1e-6, qPrintable(QString::number(quality.coverageGapDeg)));
}

void TestCircleFit::centreErrorAgreesWithTheory_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("5 points") << 5;
    QTest::newRow("8 points") << 8;
    QTest::newRow("15 points") << 15;
}

// Evenly spaced points with independent Gaussian errors of sigma per axis: each centre coordinate
// scatters by sigma * sqrt(2 / N), and the reported centre uncertainty estimates just that.
void TestCircleFit::centreErrorAgreesWithTheory()
{
    QFETCH(int, count);
    // Debug lines from 4000 fits would flood the log. The rules apply to the whole process, so the
    // guard resets them even when a check returns early.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    constexpr double sigma = 0.3;
    constexpr int trials = 4000;
    std::mt19937_64 random(20261213 + count);
    std::normal_distribution<double> noise(0.0, sigma);
    const QPointF center(1632.4, 1223.7);

    double sumSquares = 0.0;
    double sumReported = 0.0;
    for (int t = 0; t < trials; ++t) {
        auto points = onCircle(count, center, 700.0, -45.0);
        for (QPointF& p : points)
            p += QPointF(noise(random), noise(random));
        const CircleFit fit = computeCenterFromMeasurements(points);
        QVERIFY(fit.valid);
        const QPointF e = fit.center - center;
        sumSquares += e.x() * e.x() + e.y() * e.y();
        sumReported += computeQualityFromMeasurements(points, fit.center, fit.radius).centerSigma;
    }
    // The sum holds both axes, hence 2 * trials = 8000 samples. Their root mean square scatters by
    // about 0.8 %, so the 5 % limit leaves ample room. For 8 points the theory gives 0.3 * sqrt(2
    // / 8) = 0.15 px.
    const double perAxis = std::sqrt(sumSquares / (2.0 * trials));
    const double theory = sigma * std::sqrt(2.0 / count);
    QVERIFY2(std::abs(perAxis / theory - 1.0) < 0.05,
             qPrintable(QStringLiteral("measured %1, theory %2").arg(perAxis).arg(theory)));
    const double reported = sumReported / trials;
    // The wider limit allows for few points: the square root of an unbiased variance with 5 - 3 =
    // 2 degrees of freedom averages about 11 % low.
    QVERIFY2(std::abs(reported / theory - 1.0) < 0.25,
             qPrintable(QStringLiteral("reported %1, theory %2").arg(reported).arg(theory)));
}

QTEST_GUILESS_MAIN(TestCircleFit)
#include "tst_circle_fit.moc"
