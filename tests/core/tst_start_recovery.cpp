#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "core/start_recovery.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"

#include <QFileInfo>

#include <optional>
#include <QTest>

using namespace klarvis;

namespace {

// One list of the data folder, and a removal step that notes what it found.
class OneListPlaces : public datafile::DataFolderPlaces
{
public:
    explicit OneListPlaces(const QString& list)
        : m_list(list)
    { }
    QStringList keepingLists() const override
    {
        return {m_list};
    }
    void finishCutOffRemovals(datafile::StartRecovery& found) const override
    {
        listWhenRemovalsRan = test::readBytes(m_list);
        DataNotice notice;
        notice.kind = DataNotice::Kind::TelescopeRemovalFinished;
        found.notices.append(notice);
    }
    QStringList savedFiles() const override
    {
        return {};
    }
    QList<Folder> savedNames() const override
    {
        return {};
    }
    mutable QByteArray listWhenRemovalsRan;

private:
    QString m_list;
};

} // namespace

class TestStartRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        test::resetDataFolder();
        datafile::HeldVersions::instance().clear();
    }

    // A save killed after another program's version was moved away, before its own took the
    // list's place, leaves the list's name empty and the new version whole under a temporary name
    // only. The start puts that version back before the removals read the lists and before the
    // sweep, which would otherwise take it as a leftover once it is quiet long enough; the other
    // program's version stays under its kept name, and both are said.
    void savedVersionIsBackBeforeRemovalsAndSweep()
    {
        const QString list = test::dataFolder() + "/correctors.json";
        const QByteArray newer = "{\"eigen\": 2}";
        const QByteArray other = "{\"anderes\": true}";
        test::holdWritten(list, "{\"eigen\": 1}");
        test::renameVersionIn(list, other);
        QVERIFY(test::endSaveAt(list, newer, test::saveStepNamed("put in place"), test::SaveFileSystem::NoExchange,
                                test::SaveEnd::Kill));
        QVERIFY(!QFileInfo::exists(list));
        // The next start holds nothing yet, and its sweep sees the temporary quiet for minutes.
        datafile::HeldVersions::instance().clear();
        const test::SweepElevenMinutesOn later;
        const OneListPlaces places(list);

        const datafile::StartRecovery found = datafile::recoverAtStart(places);

        QCOMPARE(test::readBytes(list), newer);
        QCOMPARE(places.listWhenRemovalsRan, newer);
        QCOMPARE(test::readBytes(list + ".fremd"), other);
        QCOMPARE(found.keptCopies.size(), 2);
        QCOMPARE(found.keptCopies.at(0).toMap().value("kind").toString(), QStringLiteral("savedVersionPutInPlace"));
        QCOMPARE(found.keptCopies.at(1).copies, QStringList{list + ".fremd"});
        QCOMPARE(found.notices.size(), 1);
        // The record proves nothing any more; it carries what is to be said until a window said it.
        const datafile::ChangeRecord record = datafile::readChangeRecord(list);
        QVERIFY(record.read && record.versions.isEmpty() && record.journal.size() == 1);
    }

    // A start that put a list back and was killed before anything said it (before its window, or
    // before the settings held it) leaves it to the next start, which says it again without
    // changing the list; once a window said it, no start says it any more and no record is left.
    void listPutBackIsSaidUntilAWindowSaidIt_data()
    {
        QTest::addColumn<bool>("anotherVersionCame");
        QTest::addColumn<QString>("kind");
        QTest::newRow("the version held, moved away by the save") << false << "listTakenBack";
        QTest::newRow("the new version, where another program's had taken the held one's place")
            << true << "savedVersionPutInPlace";
    }

    void listPutBackIsSaidUntilAWindowSaidIt()
    {
        QFETCH(bool, anotherVersionCame);
        QFETCH(QString, kind);
        const QString list = test::dataFolder() + "/correctors.json";
        const QByteArray held = "{\"eigen\": 1}";
        const QByteArray newer = "{\"eigen\": 2}";
        test::holdWritten(list, held);
        if (anotherVersionCame)
            test::renameVersionIn(list, "{\"anderes\": true}");
        QVERIFY(test::endSaveAt(list, newer, test::saveStepNamed("put in place"), test::SaveFileSystem::NoExchange,
                                test::SaveEnd::Kill));
        QVERIFY(!QFileInfo::exists(list));
        datafile::HeldVersions::instance().clear();
        const OneListPlaces places(list);
        const auto putBack = [&kind](const datafile::StartRecovery& found) {
            QList<DataNotice> said;
            for (const DataNotice& notice : found.keptCopies) {
                if (notice.isPutBack())
                    said.append(notice);
            }
            return said.size() == 1 && said.first().toMap().value("kind").toString() == kind ? said.first()
                                                                                             : std::optional<DataNotice>();
        };

        const datafile::StartRecovery first = datafile::recoverAtStart(places);
        QVERIFY(putBack(first));
        const QByteArray back = test::readBytes(list);
        QCOMPARE(back, anotherVersionCame ? newer : held);

        // Killed before anything said it.
        const datafile::StartRecovery second = datafile::recoverAtStart(places);
        const std::optional<DataNotice> again = putBack(second);
        QVERIFY(again);
        QCOMPARE(test::readBytes(list), back);

        datafile::settleJournal(*again);
        const datafile::StartRecovery third = datafile::recoverAtStart(places);
        QVERIFY(!putBack(third));
        QVERIFY(!QFileInfo::exists(datafile::ownVersionRecordPath(list)));
        QCOMPARE(test::readBytes(list), back);
    }

    // What a record carries to be said of a copy kept in its file stays until a window said it; the
    // key of the copy said then stays with the record, for the next start to know it said, until
    // the settings carry it.
    void keptCopySaidIsKnownUntilTheSettingsCarryIt()
    {
        const QString list = test::dataFolder() + "/appsettings.json";
        test::writeFile(list, "{}");
        test::writeFile(list + ".fremd", "{\"anderes\": true}");
        const DataNotice kept = DataNotice::otherVersionKept(list, list + ".fremd");
        QVERIFY(datafile::journalNotice(list, kept));
        const OneListPlaces places(list);

        datafile::StartRecovery found = datafile::recoverAtStart(places);
        QCOMPARE(found.keptCopies.size(), 1);
        QCOMPARE(found.keptCopies.first().kind, DataNotice::Kind::OtherVersionKept);
        QVERIFY(found.saidCopies.isEmpty());

        QVERIFY(datafile::settleJournal(kept));
        found = datafile::recoverAtStart(places);
        QCOMPARE(found.saidCopies, QStringList{kept.copyKey});
        QCOMPARE(found.keptCopies.size(), 1);
        QCOMPARE(found.keptCopies.first().kind, DataNotice::Kind::KeptCopiesFound);

        datafile::dropSaidKeys(list, {kept.copyKey});
        QVERIFY(!QFileInfo::exists(datafile::ownVersionRecordPath(list)));
        QVERIFY(datafile::recoverAtStart(places).saidCopies.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStartRecovery)
#include "tst_start_recovery.moc"
