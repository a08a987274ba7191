/*
 * Runs JsonFileWriter against real files in the test data folder and checks write order,
 * replacement of waiting states, failure reports and the finishing of queued work on destruction.
 * A write takes a callable that yields the JSON later, on the writer's thread, so the tests
 * control timing by letting that callable block or sleep. Qt Test calls init() before each test,
 * which resets the folder.
 */
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/json_file_writer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>

using namespace klarvis;

namespace {

// Returns -1 for a file that cannot be opened, broken JSON or a missing "n", so tests must not
// write -1 as a value.
int valueIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QJsonDocument::fromJson(file.readAll()).object().value("n").toInt(-1);
}

} // namespace

class TestJsonFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        test::resetDataFolder();
    }

    // Writes run one after another in the order asked; a waited-for write sees every earlier
    // one done; the newest waiting state of a file replaces the older one.
    void writesInOrderAndKeepsTheNewestState()
    {
        const QString a = test::dataFolder() + "/a.json";
        const QString b = test::dataFolder() + "/sub/b.json";
        std::mutex orderMutex;
        QStringList order;
        std::atomic<bool> release{false};
        // The returned callable runs after content() has returned, so it copies name, n and
        // holdBack. The mutex, the list and the flag are held by reference; they are declared
        // before the writer and therefore outlive it.
        const auto content = [&](const QString& name, int n, bool holdBack = false) {
            return [&, name, n, holdBack] {
                while (holdBack && !release)
                    QThread::msleep(1);
                std::lock_guard lock(orderMutex);
                order.append(name + QString::number(n));
                return QJsonObject{{"n", n}};
            };
        };
        JsonFileWriter writer;
        QSignalSpy finished(&writer, &JsonFileWriter::finished);
        writer.write(a, content("a", 0, true)); // keeps the thread busy while the rest queues
        for (int n = 1; n <= 20; ++n)
            writer.write(b, content("b", n));
        writer.write(a, content("a", 1));
        // Must come before writeAndWait(), otherwise a0 would spin forever and the wait would not
        // end.
        release = true;
        const datafile::WriteResult last = writer.writeAndWait(b, content("b", 99));
        QVERIFY(last.ok());
        QCOMPARE(valueIn(a), 1);
        QCOMPARE(valueIn(b), 99);
        // b1 to b19 are replaced before their content is asked for, and b20 keeps their place
        // ahead of a1. a1 does not replace a0, and b99 does not replace b20.
        QCOMPARE(order, (QStringList{"a0", "b20", "a1", "b99"}));
        // Four contents ran but three signals are expected, as the waited-for write returns its
        // result directly.
        KLARVIS_TRY_COMPARE(finished.count(), 3);
    }

    void failureComesBackWithItsPath()
    {
        const QString path = test::dataFolder() + "/ordner.json";
        QVERIFY(QDir().mkpath(path)); // a folder where the file goes
        JsonFileWriter writer;
        QSignalSpy finished(&writer, &JsonFileWriter::finished);
        writer.write(path, [] { return QJsonObject{{"n", 1}}; });
        QVERIFY(finished.wait(test::scaledMs(5000)));
        QCOMPARE(finished.at(0).at(0).toString(), path);
        QVERIFY(!finished.at(0).at(1).value<datafile::WriteResult>().ok());
        // The writer still answers after a failure, and a waited-for write reports it through the
        // return value.
        QVERIFY(!writer.writeAndWait(path, [] { return QJsonObject{{"n", 2}}; }).ok());
    }

    void destructionFinishesQueuedWrites()
    {
        const QString path = test::dataFolder() + "/letzte.json";
        {
            JsonFileWriter writer;
            writer.write(path, [] {
                // Keeps the first write busy while the next two queue up, so the destructor at the
                // end of the block meets unfinished work.
                QThread::msleep(50);
                return QJsonObject{{"n", 1}};
            });
            writer.write(test::dataFolder() + "/andere.json", [] { return QJsonObject{{"n", 0}}; });
            writer.write(path, [] { return QJsonObject{{"n", 2}}; });
        }
        QCOMPARE(valueIn(path), 2);
    }
};

QTEST_GUILESS_MAIN(TestJsonFileWriter)
#include "tst_json_file_writer.moc"
