/*
 * Checks how a list of focus presets becomes rows of an item model. One test calls the static edit
 * calculation with plain lists. The others attach the rows to a real controller, change presets
 * through it and read back the names, the model signals or the widest row. The list helpers at the
 * top build and read the lists being compared. Both controller tests reset the data folder and
 * build a new rig for each data row, so no case depends on the order in which they run.
 */
#include "app/focus_preset_rows.h"
#include "collimation/collimation_rig.h"
#include "fixtures/test_app.h"

#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

namespace {

// A preset as a map with three keys. With the defaults, two entries of the same name compare
// equal, so a case that is to differ under one name must set the focus value or the marker flag.
QVariantMap entry(const QString& name, int focusValue = 0, bool hasMarkers = false)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("focusValue"), focusValue},
            {QStringLiteral("hasMarkers"), hasMarkers}};
}

QVariantList entries(const QStringList& names)
{
    QVariantList list;
    for (const QString& name : names)
        list.append(entry(name));
    return list;
}

// Reads the names through rowCount() and data() as a view would, so it shows what the model
// exposes at that moment, even from inside a signal handler.
QStringList names(const FocusPresetRows& rows)
{
    QStringList list;
    for (int i = 0; i < rows.rowCount(); ++i)
        list.append(rows.data(rows.index(i), FocusPresetRows::NameRole).toString());
    return list;
}

} // namespace

// The strip's rows of the backend's focus presets: what a change of the list changes, so that the
// list view keeps its place, and which chip is the widest.
class TestFocusPresetRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    // An edit replaces one run: from row "at" on, "removed" entries go and "inserted" ones come.
    // Equal entries at both ends stay outside it. For A B C D to A B X D, the start matches up to
    // 2 and D matches at the end, which leaves 2, 1, 1.
    void listEdit_data()
    {
        QTest::addColumn<QVariantList>("from");
        QTest::addColumn<QVariantList>("to");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        const QVariantList abcd = entries({"A", "B", "C", "D"});
        QVariantList updated = abcd;
        // Same name, other content: entries must be compared whole, since comparing names alone
        // would report no edit here.
        updated[1] = entry(QStringLiteral("B"), 5);
        QVariantList marked = abcd;
        marked[1] = entry(QStringLiteral("B"), 0, true);
        // With nothing to change, the position is the end of the list, 4, and both counts are 0.
        QTest::newRow("the same") << abcd << abcd << 4 << 0 << 0;
        QTest::newRow("one removed") << abcd << entries({"A", "C", "D"}) << 1 << 1 << 0;
        QTest::newRow("the first removed") << abcd << entries({"B", "C", "D"}) << 0 << 1 << 0;
        QTest::newRow("one renamed") << abcd << entries({"A", "B", "X", "D"}) << 2 << 1 << 1;
        QTest::newRow("one updated") << abcd << updated << 1 << 1 << 1;
        QTest::newRow("markers taken") << abcd << marked << 1 << 1 << 1;
        QTest::newRow("one added") << abcd << entries({"A", "B", "C", "D", "E"}) << 4 << 0 << 1;
        // The first A matches the first A, then the second A meets B and B matches at the end, so
        // the edit removes row 1 and not row 0.
        QTest::newRow("two alike, one removed") << entries({"A", "A", "B"}) << entries({"A", "B"}) << 1 << 1 << 0;
        QTest::newRow("another list") << abcd << entries({"X", "Y"}) << 0 << 4 << 2;
        QTest::newRow("from none") << QVariantList() << abcd << 0 << 0 << 4;
    }

    void listEdit()
    {
        QFETCH(QVariantList, from);
        QFETCH(QVariantList, to);
        QFETCH(int, at);
        QFETCH(int, removed);
        QFETCH(int, inserted);
        const FocusPresetRows::Edit edit = FocusPresetRows::listEdit(from, to);
        QCOMPARE(edit.at, at);
        QCOMPARE(edit.removed, removed);
        QCOMPARE(edit.inserted, inserted);
    }

    // Each change of the backend's list reaches the rows as the least change of rows: a removal,
    // a rename or an update moves no other row; another camera's list replaces them all. Open
    // fields are closed before any row changes.
    void rowsFollowTheList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("removedRows");
        QTest::addColumn<int>("insertedRows");
        // The one row that dataChanged must name, or -1 where that signal must not come at all.
        QTest::addColumn<int>("changedRow");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("remove") << "remove" << QStringList{"A", "C", "D"} << 1 << 0 << -1 << false;
        QTest::newRow("rename") << "rename" << QStringList{"A", "B", "X", "D"} << 0 << 0 << 2 << false;
        QTest::newRow("update") << "update" << QStringList{"A", "B", "C", "D"} << 0 << 0 << 3 << false;
        QTest::newRow("add") << "add" << QStringList{"A", "B", "C", "D", "E"} << 0 << 1 << -1 << false;
        QTest::newRow("another camera") << "camera" << QStringList{"P", "Q"} << 0 << 0 << -1 << true;
    }

    void rowsFollowTheList()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        QFETCH(int, removedRows);
        QFETCH(int, insertedRows);
        QFETCH(int, changedRow);
        QFETCH(bool, replaced);

        test::resetDataFolder();
        test::CollimationRig rig;
        // Presets are added to the active camera, so P and Q belong to the other one. The rows
        // must show only A to D until the switch.
        rig.presets.setActiveCamera(QStringLiteral("andere"));
        rig.controller->addFocusPreset(QStringLiteral("P"));
        rig.controller->addFocusPreset(QStringLiteral("Q"));
        rig.presets.setActiveCamera(QStringLiteral("cam"));
        for (const char* name : {"A", "B", "C", "D"})
            rig.controller->addFocusPreset(QString::fromLatin1(name));
        FocusPresetRows rows;
        rows.setSource(rig.controller.get());
        QCOMPARE(names(rows), (QStringList{"A", "B", "C", "D"}));

        // The spies are attached after the first fill, so they count only the signals of the one
        // change under test.
        QSignalSpy aboutToChange(&rows, &FocusPresetRows::aboutToChange);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy replacedSpy(&rows, &FocusPresetRows::replaced);
        // Whether the rows still held the old list when the fields were told to close.
        QStringList seenAtClose;
        connect(&rows, &FocusPresetRows::aboutToChange, this, [&] { seenAtClose = names(rows); });
        if (change == "remove") {
            rig.controller->removeFocusPreset(1);
        } else if (change == "rename") {
            rig.controller->renameFocusPreset(2, QStringLiteral("X"));
        } else if (change == "update") {
            // The focus value has to move first; an update to the same value would leave the entry
            // equal and give no changed row.
            rig.camera().focusValue += 17;
            rig.controller->updateFocusPreset(3);
        } else if (change == "add") {
            rig.controller->addFocusPreset(QStringLiteral("E"));
        } else {
            // As the controller announces a camera switch.
            rig.presets.setActiveCamera(QStringLiteral("andere"));
            emit rig.controller->focusPresetsChanged();
        }
        QCOMPARE(names(rows), after);
        QCOMPARE(rows.count(), after.size());
        QVERIFY(aboutToChange.size() >= 1);
        // The handler overwrites this list on each signal, so it holds what the last one saw: even
        // then the old rows must still be in place.
        QCOMPARE(seenAtClose, (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(removed.size(), removedRows);
        QCOMPARE(inserted.size(), insertedRows);
        QCOMPARE(reset.size(), replaced ? 1 : 0);
        QCOMPARE(replacedSpy.size(), replaced ? 1 : 0);
        if (changedRow >= 0) {
            QCOMPARE(changed.size(), 1);
            // The first and last index of the signal are the same row, so the change covers no
            // neighbour.
            QCOMPARE(changed.at(0).at(0).toModelIndex().row(), changedRow);
            QCOMPARE(changed.at(0).at(1).toModelIndex().row(), changedRow);
        } else {
            QCOMPARE(changed.size(), 0);
        }
    }

    // The widest chip is the one whose name and value text together are widest, or whose name is
    // where the value does not show; a change of the fonts or the list measures again.
    void widestRow_data()
    {
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<int>("widest");
        QTest::newRow("names only") << false << 0;
        QTest::newRow("names and values") << true << 1;
    }

    // The expected row also serves as a flag below: 0 means the long name wins, 1 the long value.
    void widestRow()
    {
        QFETCH(bool, withValue);
        QFETCH(int, widest);
        test::resetDataFolder();
        test::CollimationRig rig;
        rig.presets.setActiveCamera(QStringLiteral("cam"));
        // The two presets pull in opposite directions: "WWWW" with value 1 has the wider name, "W"
        // with 999999999 the wider sum. Only the setting for showing values decides between them.
        rig.camera().focusValue = 1;
        rig.controller->addFocusPreset(QStringLiteral("WWWW"));
        rig.camera().focusValue = 999999999;
        rig.controller->addFocusPreset(QStringLiteral("W"));
        FocusPresetRows rows;
        // Without a source there are no rows, and the widest row is -1.
        QCOMPARE(rows.widestRow(), -1);
        QFont nameFont;
        nameFont.setPixelSize(12);
        nameFont.setBold(true);
        QFont valueFont(QStringLiteral("monospace"));
        valueFont.setPixelSize(11);
        rows.setNameFont(nameFont);
        rows.setValueFont(valueFont);
        rows.setWithValue(withValue);
        // Attached after the fonts and the value setting, so that filling the rows accounts for
        // exactly one signal.
        QSignalSpy measured(&rows, &FocusPresetRows::widestRowChanged);
        rows.setSource(rig.controller.get());
        QCOMPARE(measured.size(), 1);
        QCOMPARE(rows.widestRow(), widest);
        QCOMPARE(rows.entry(widest).value(QStringLiteral("name")).toString(), widest ? "W" : "WWWW");
        // A name that grows past the others makes its chip the widest.
        rig.controller->renameFocusPreset(widest ? 0 : 1, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWW"));
        QCOMPARE(rows.widestRow(), widest ? 0 : 1);
        // Text twice as large: the same row, measured again.
        nameFont.setPixelSize(24);
        rows.setNameFont(nameFont);
        // One signal each for the source, the rename and the new font. The last comes although the
        // row stays the same, because its width has changed.
        QCOMPARE(measured.size(), 3);
        QCOMPARE(rows.widestRow(), widest ? 0 : 1);
    }
};

// Measuring text needs a GUI application object, which this macro creates when the test is built
// with Qt GUI.
QTEST_MAIN(TestFocusPresetRows)
#include "tst_focus_preset_rows.moc"
