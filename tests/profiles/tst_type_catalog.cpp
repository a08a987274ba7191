/*
 * Checks how a catalogue of names with optional factors merges its built-in entries with the
 * user's own, and how it keeps the own ones in a JSON file. Loading happens in the constructor, so
 * tests that need a prepared file write it first and build the catalogue afterwards. Changes are
 * then checked on three sides: what list() and contains() report, how often a signal fired, and
 * what the file holds when parsed without the catalogue. The shared state is the data folder on
 * disk, which is reset before each test.
 */
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "profiles/type_catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

namespace {

// Reads the file independently of the catalogue. A missing file, broken JSON or an "entries" that
// is no array all give an empty array, so tests compare against a non-zero size to prove that
// something was written.
QJsonArray userFileEntries(const TypeCatalog& catalog)
{
    QFile file(catalog.userFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
}

// The match is exact, case included. An unknown name gives an empty map, whose "userDefined" also
// reads as false, so a check for false means something only once names() has shown that the entry
// is there.
QVariantMap entryNamed(const TypeCatalog& catalog, const QString& name)
{
    for (const QVariant& v : catalog.list()) {
        if (v.toMap().value("name").toString() == name)
            return v.toMap();
    }
    return {};
}

// Keeps the order of list(), which the tests rely on: own entries stand before built-in ones.
QStringList names(const TypeCatalog& catalog)
{
    QStringList result;
    for (const QVariant& v : catalog.list())
        result << v.toMap().value("name").toString();
    return result;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name plus
// "_data", so such a pair must be renamed together.
class TestTypeCatalog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and also before each data row, so an entry saved by one row
    // cannot turn up as a duplicate in the next.
    void init()
    {
        test::resetDataFolder();
    }

    void builtInLists()
    {
        TelescopeTypeCatalog types;
        // The order is compared along with the names. The extra parentheses keep the preprocessor
        // from splitting the braced list at its commas.
        QCOMPARE(names(types),
                 (QStringList{"Newton", "Schmidt-Cassegrain", "Ritchey-Chrétien", "Dall-Kirkham", "Maksutov-Cassegrain",
                              "Maksutov-Newton", "Klevtsov", "Schmidt-Newton"}));
        QVERIFY(!entryNamed(types, "Newton").contains("factor"));
        QCOMPARE(entryNamed(types, "Newton").value("userDefined").toBool(), false);

        CorrectorCatalog correctors;
        QCOMPARE(correctors.builtInEntries().size(), 11);
        QCOMPARE(entryNamed(correctors, "Skywatcher Quattro Komakorrektor").value("factor").toDouble(), 0.887);
        QCOMPARE(entryNamed(correctors, "Barlow 2x").value("factor").toDouble(), 2.0);
        // Building and listing a catalogue must not create the user file; it appears with the
        // first saved change.
        QVERIFY(!QFile::exists(correctors.userFilePath()));
    }

    // An own entry of a built-in name hides the built-in one until it is removed again.
    void ownEntriesMergeWithBuiltIns()
    {
        // Of these four entries two survive: " newton " is trimmed and hides the built-in
        // "Newton", "Eigenbau" is taken, "EIGENBAU" is dropped as the same name in other case, and
        // the blank one is skipped. With 8 built-in types that makes 8 - 1 + 2 = 9 listed.
        test::writeFile(
            test::dataFolder() + "/telescope_types.json",
            R"({"entries":[{"name":" newton "},{"name":"Eigenbau","factor":12},{"name":"EIGENBAU"},{"name":"  "}]})");
        TelescopeTypeCatalog types;
        const QStringList listed = names(types);
        QCOMPARE(listed.mid(0, 2), (QStringList{"newton", "Eigenbau"}));
        QVERIFY(!listed.contains("Newton"));
        QCOMPARE(listed.size(), 9);
        QCOMPARE(entryNamed(types, "newton").value("userDefined").toBool(), true);
        QCOMPARE(entryNamed(types, "Eigenbau").value("factor").toDouble(), 12.0);

        QSignalSpy changed(&types, &TypeCatalog::changed);
        // Finds the own "newton" despite the capital. The second call below fails without a
        // signal, because by then the name belongs to a built-in entry, which cannot be removed.
        QVERIFY(types.removeEntry("Newton"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(names(types).contains("Newton"));
        QCOMPARE(entryNamed(types, "Newton").value("userDefined").toBool(), false);
        QVERIFY(!types.removeEntry("Newton"));
        QCOMPARE(changed.count(), 1);

        // Saving writes own entries alone, so the built-in types, the duplicate and the blank name
        // are all absent from the new file.
        const QJsonArray written = userFileEntries(types);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).toObject().value("name").toString(), QStringLiteral("Eigenbau"));
    }

    void addEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("added");
        QTest::addColumn<double>("storedFactor"); // -1: no factor key

        QTest::newRow("blank name") << "   " << 1.0 << false << -1.0;
        QTest::newRow("built-in, other case") << " barlow 2X " << 2.0 << false << -1.0;
        // A positive factor is clamped to the range 0.2 to 5 and the entry is still added: 7.5 is
        // stored as 5, and 0.1 in the next row as 0.2.
        QTest::newRow("factor above 5") << "X" << 7.5 << true << 5.0;
        QTest::newRow("factor below 0.2") << "Y" << 0.1 << true << 0.2;
        // Zero, negative and NaN factors do not reject the entry; it is stored without a "factor"
        // key instead of being raised to 0.2.
        QTest::newRow("factor 0") << "Z" << 0.0 << true << -1.0;
        QTest::newRow("no factor") << "Z" << -1.0 << true << -1.0;
        // NaN needs its own row because each ordered comparison with it is false, so a plain test
        // for "zero or less" would let it through.
        QTest::newRow("factor not a number") << "N" << qQNaN() << true << -1.0;
        QTest::newRow("factor kept") << "  Reducer 0.8x " << 0.8 << true << 0.8;
    }

    void addEntry()
    {
        QFETCH(QString, name);
        QFETCH(double, factor);
        QFETCH(bool, added);
        QFETCH(double, storedFactor);

        CorrectorCatalog catalog;
        QSignalSpy changed(&catalog, &TypeCatalog::changed);
        // The expected warning has to be announced before the call that logs it. Qt Test also
        // fails the test if it never arrives, so a silent rejection is caught too.
        if (!added)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(
                                     "^\\[Correctors\\] (Anlegen ohne Namen abgelehnt|Gibt es bereits: .*)$"));
        QCOMPARE(catalog.addEntry(name, factor), added);
        QCOMPARE(changed.count(), added ? 1 : 0);
        if (!added) {
            QVERIFY(!QFile::exists(catalog.userFilePath()));
            return;
        }
        // The new entry can be picked by position because own entries precede the built-in ones.
        const QVariantMap first = catalog.list().constFirst().toMap();
        QCOMPARE(first.value("name").toString(), name.trimmed());
        QCOMPARE(first.value("userDefined").toBool(), true);
        QCOMPARE(first.contains("factor"), storedFactor > 0);
        if (storedFactor > 0)
            QCOMPARE(first.value("factor").toDouble(), storedFactor);

        // A second catalogue reads the entry back from disk, proving it was saved and not just
        // held in memory. The upper-case name still carries its outer blanks, so contains() has to
        // trim as well as ignore case.
        CorrectorCatalog reloaded;
        QCOMPARE(reloaded.list().constFirst().toMap(), first);
        QVERIFY(reloaded.contains(name.toUpper()));
    }

    void similarTo_data()
    {
        QTest::addColumn<bool>("correctors");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("similar");

        // "GP" is part of "GPU Komakorrektor" and would match by containment; short keys are
        // refused because they would hit too much. In the next row "a-b" counts as short because
        // the hyphen does not belong to the key.
        QTest::newRow("key too short") << true << "GP"
                                       << "";
        QTest::newRow("key too short after punctuation") << true << "a-b"
                                                         << "";
        QTest::newRow("same key, other punctuation") << true << "gpu-komakorrektor"
                                                     << "GPU Komakorrektor";
        // "Newton" itself is passed over. "Maksutov-Newton" and "Schmidt-Newton" both contain it,
        // and the one listed earlier is returned.
        QTest::newRow("itself skipped, contained") << false << "Newton"
                                                   << "Maksutov-Newton";
        // Accents are not folded: "é" and "e" differ, so neither key contains the other.
        QTest::newRow("accent makes it differ") << false << "Ritchey Chretien"
                                                << "";
        // Containment counts in both directions; here the searched name is the longer one.
        QTest::newRow("contains the entry") << false << "Klevtsov 300"
                                            << "Klevtsov";
        QTest::newRow("nothing alike") << false << "Refraktor"
                                       << "";
    }

    void similarTo()
    {
        QFETCH(bool, correctors);
        QFETCH(QString, name);
        CorrectorCatalog correctorCatalog;
        TelescopeTypeCatalog typeCatalog;
        // The two catalogues are sibling types, so the conditional needs one side cast to the base
        // class. The result is still an lvalue, and the reference binds to the object without a
        // copy, which a QObject would not allow.
        const TypeCatalog& catalog = correctors ? static_cast<TypeCatalog&>(correctorCatalog) : typeCatalog;
        QTEST(catalog.similarTo(name), "similar");
    }

    void ownEntriesAreSearchedFirst()
    {
        TelescopeTypeCatalog types;
        QVERIFY(types.addEntry("Newton-Cassegrain"));
        // Without the own entry the answer would be "Maksutov-Newton", as in the rows above.
        QCOMPARE(types.similarTo("Newton"), QStringLiteral("Newton-Cassegrain"));
    }

    void absorbUsedWritesOnce()
    {
        CorrectorCatalog catalog;
        QSignalSpy changed(&catalog, &TypeCatalog::changed);
        // A name that is already built in adds nothing, so there is neither a signal nor a file.
        catalog.absorbUsed({QVariantMap{{"name", "Barlow 2x"}, {"factor", 2.0}}});
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(catalog.userFilePath()));

        // Four maps give two entries and a single signal: "foo" repeats the trimmed "Foo" within
        // the same batch, and the empty name is skipped. The factor 12 is kept as it is, whereas
        // addEntry() would clamp it to 5.
        catalog.absorbUsed({QVariantMap{{"name", " Foo "}, {"factor", 12.0}}, QVariantMap{{"name", "foo"}},
                            QVariantMap{{"name", "Bar"}}, QVariantMap{{"name", ""}}});
        QCOMPARE(changed.count(), 1);
        const QJsonArray written = userFileEntries(catalog);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(0).toObject(), (QJsonObject{{"name", "Foo"}, {"factor", 12.0}}));
        QCOMPARE(written.at(1).toObject(), (QJsonObject{{"name", "Bar"}}));
    }

    void damagedUserFileIsKept()
    {
        const QByteArray broken("{\"entries\": [ {\"name\": \"Mein Korrektor\"");
        test::writeFile(test::dataFolder() + "/correctors.json", broken);
        CorrectorCatalog catalog;
        // The text breaks off inside the list, so no own entry is taken from it, and the 11
        // built-in correctors remain usable.
        QVERIFY(catalog.userEntries().isEmpty());
        QCOMPARE(catalog.list().size(), 11);

        QVERIFY(catalog.addEntry("Neu", 0.9));
        QFile aside(catalog.userFilePath() + ".kaputt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, since the user may want to repair it by hand; the new
        // file starts with "Neu" alone.
        QCOMPARE(aside.readAll(), broken);
        QCOMPARE(userFileEntries(catalog).size(), 1);
    }

    // A user file the catalogue cannot take in whole goes beside the new one before the first
    // write, as the start's take-over of the telescopes' correctors does; one of an older layout
    // or with an empty list is a good file and is rewritten in place.
    void wrongShapeIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Counts the entries that can still be read. It is independent of keptAside: a file may
        // yield one entry and still be set aside because another part of it would be lost on
        // rewriting.
        QTest::addColumn<int>("ownEntries");
        QTest::addColumn<bool>("keptAside");

        QTest::newRow("entries are texts")
            << QByteArray(R"({"formatVersion":1,"entries":["Mein Korrektor","Zweiter Korrektor"]})") << 0 << true;
        QTest::newRow("entries is an object")
            << QByteArray(R"({"formatVersion":1,"entries":{"name":"Mein Korrektor"}})") << 0 << true;
        QTest::newRow("list under another key")
            << QByteArray(R"({"formatVersion":1,"eintraege":[{"name":"Mein Korrektor"}]})") << 0 << true;
        QTest::newRow("top level an array") << QByteArray(R"([{"name":"Mein Korrektor"}])") << 0 << true;
        QTest::newRow("name of another type")
            << QByteArray(R"({"entries":[{"name":"Mein Korrektor"},{"name":42}]})") << 1 << true;
        QTest::newRow("factor as text") << QByteArray(R"({"entries":[{"name":"Mein Korrektor","factor":"0,8"}]})") << 1
                                        << true;
        // The misspelt key is the point of this row. Spelt "name", the first entry would load and
        // ownEntries would have to be 1.
        QTest::newRow("no entry has a name")
            << QByteArray(R"({"entries":[{"nmae":"Mein Korrektor"},{"name":"  "}]})") << 0 << true;
        QTest::newRow("a name twice") << QByteArray(
            R"({"entries":[{"name":"Mein Korrektor","factor":0.8},{"name":"MEIN KORREKTOR"}]})")
                                      << 1 << true;
        QTest::newRow("older layout without version")
            << QByteArray(R"({"entries":[{"name":"Mein Korrektor","factor":0.8}]})") << 1 << false;
        QTest::newRow("empty list") << QByteArray(R"({"formatVersion":1,"entries":[]})") << 0 << false;
        QTest::newRow("empty object") << QByteArray("{}") << 0 << false;
        QTest::newRow("only comment lines") << QByteArray(R"({"_hinweis":["eigene Liste"]})") << 0 << false;
    }

    void wrongShapeIsKeptAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, ownEntries);
        QFETCH(bool, keptAside);
        const QString path = test::dataFolder() + "/correctors.json";
        test::writeFile(path, file);

        CorrectorCatalog catalog;
        QCOMPARE(catalog.userEntries().size(), ownEntries);
        // The copy is made at load, so the window can name it; the save makes no second one.
        QCOMPARE(QFile::exists(path + ".kaputt"), keptAside);
        QCOMPARE(catalog.dataNotices().size(), keptAside ? 1 : 0);
        // This is the first save after loading, the moment at which the original file gets
        // replaced.
        catalog.absorbUsed({QVariantMap{{"name", "Eigener Reducer"}, {"factor", 0.8}}});
        QVERIFY(!QFile::exists(path + ".kaputt.1"));

        QFile aside(path + ".kaputt");
        QCOMPARE(aside.exists(), keptAside);
        if (keptAside) {
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), file);
        }
        const QJsonArray written = userFileEntries(catalog);
        // Readable entries are carried over into the new file and the absorbed one follows them:
        // for "name of another type" that is 1 + 1 = 2.
        QCOMPARE(written.size(), ownEntries + 1);
        QCOMPARE(written.last().toObject().value("name").toString(), QStringLiteral("Eigener Reducer"));
    }

    // An entry that did not reach the disk is not offered as added.
    // An own list read only in part stays in its place until a whole new one replaces it: a
    // write the disk refuses leaves it there, and the next start reads its entries again.
    void partlyReadListSurvivesAFailedSave_data()
    {
        QTest::addColumn<bool>("roomForTheCopy");
        QTest::newRow("no room for the copy") << false;
        QTest::newRow("room for the copy only") << true;
    }

    void partlyReadListSurvivesAFailedSave()
    {
        QFETCH(bool, roomForTheCopy);
        // A temporary catalogue serves just to supply the path; the file is written after it is
        // gone.
        const QString path = TelescopeTypeCatalog().userFilePath();
        // The numeric name makes the list readable only in part: "Eigenbau" loads, the second
        // entry does not.
        const QByteArray old =
            QJsonDocument(
                QJsonObject{{"formatVersion", 1},
                            {"entries", QJsonArray{QJsonObject{{"name", "Eigenbau"}}, QJsonObject{{"name", 5}}}}})
                .toJson();
        test::writeFile(path, old);
        {
            TelescopeTypeCatalog types;
            QVERIFY(types.contains("Eigenbau"));
            QSignalSpy failed(&types, &TypeCatalog::saveFailed);
            {
                // A limit of exactly old.size() bytes lets a copy of the old file through but not
                // the new list, which the 4000-character name makes far longer. A limit of 1 stops
                // both. The inner block confines the limit to this one call.
                const test::FileSizeLimit fullDisk(roomForTheCopy ? rlim_t(old.size()) : 1);
                QVERIFY(!types.addEntry(QString(4000, u'n')));
            }
            QCOMPARE(failed.count(), 1);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        // Stands for the next program start: the first catalogue has been destroyed, so "Eigenbau"
        // can come only from the file.
        TelescopeTypeCatalog nextStart;
        QVERIFY(nextStart.contains("Eigenbau"));
    }

    void failedSaveIsSignalled()
    {
        CorrectorCatalog catalog;
        QVERIFY(catalog.addEntry("Alt"));
        // A folder in the file's place makes saving fail without touching permissions. The file
        // has to go first, because mkpath() cannot create a folder where a file exists.
        QVERIFY(QFile::remove(catalog.userFilePath()));
        QVERIFY(QDir().mkpath(catalog.userFilePath()));
        QSignalSpy failed(&catalog, &TypeCatalog::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Correctors\\] Speichern fehlgeschlagen:"));
        QVERIFY(!catalog.addEntry("Neu"));
        // A failed save must leave the memory as it was: the new entry is not kept, and further
        // down the entry to be removed is still there.
        QVERIFY(!catalog.contains("neu"));
        // Each ignoreMessage() covers one message, so the second failing call needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Correctors\\] Speichern fehlgeschlagen:"));
        QVERIFY(!catalog.removeEntry("Alt"));
        QVERIFY(catalog.contains("alt"));
        QCOMPARE(failed.count(), 2);
        // Said until a save succeeds, with the system's reason and the folder it could not write.
        QVERIFY(catalog.saveFailing());
        QVERIFY(!catalog.saveFailureReason().isEmpty());
        QCOMPARE(catalog.saveFailureFolder(), QDir::toNativeSeparators(QFileInfo(catalog.userFilePath()).absolutePath()));
        // Clears the way for the file again; the next successful save must reset the flag, the
        // reason and the folder together.
        QVERIFY(QDir(catalog.userFilePath()).removeRecursively());
        QVERIFY(catalog.addEntry("Neu"));
        QVERIFY(!catalog.saveFailing());
        QCOMPARE(catalog.saveFailureReason(), QString());
        QCOMPARE(catalog.saveFailureFolder(), QString());
    }
};

// Runs with a QCoreApplication, so no display is needed. The include below is required because the
// class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTypeCatalog)
#include "tst_type_catalog.moc"
