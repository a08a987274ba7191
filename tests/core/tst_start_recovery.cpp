#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "core/start_recovery.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"

#include <QFileInfo>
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
        QVERIFY(!QFileInfo::exists(datafile::ownVersionRecordPath(list)));
    }
};

QTEST_GUILESS_MAIN(TestStartRecovery)
#include "tst_start_recovery.moc"
