/*
 * Calls the profile store and the corrector catalogue from JavaScript, to check that their members
 * can be reached by name and that arguments and results convert as QML code expects. Each test
 * puts a C++ object into the engine's global object, evaluates short expressions through run and
 * compares the converted results. Statements build on each other within a test, so their order
 * matters.
 */
#include "fixtures/test_app.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/type_catalog.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QTest>

using namespace klarvis;

// The members the home screen, the profile sheet and the catalogue selector call, reached the
// way QML reaches them: through the meta-object from JavaScript.
class TestProfileQmlInterface : public QObject
{
    Q_OBJECT

private:
    // A JavaScript error does not stop the C++ code; it comes back as a value. The warning prints
    // its text, where the caller's comparison would show only a wrong result.
    QJSValue run(QQmlEngine& engine, const QString& code)
    {
        const QJSValue result = engine.evaluate(code);
        if (result.isError())
            qWarning("%s", qPrintable(result.toString()));
        return result;
    }

private slots:
    void init()
    {
        test::resetDataFolder();
    }

    void profilesFromJavaScript()
    {
        const QString photo = test::dataFolder() + "/bild.png";
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(image.save(photo));

        TelescopeProfileStore store;
        QQmlEngine engine;
        engine.globalObject().setProperty("Profiles", engine.newQObject(&store));
        // Passed as a wrapped QUrl rather than a text, the type the C++ tests hand to
        // setProfilePhoto too.
        engine.globalObject().setProperty("photoUrl", engine.toScriptValue(QUrl::fromLocalFile(photo)));
        // newQObject leaves an object without a parent to the JavaScript garbage collector. The
        // store lives on the stack and must not be deleted by it.
        QQmlEngine::setObjectOwnership(&store, QQmlEngine::CppOwnership);

        const QJSValue id =
            run(engine, "Profiles.createProfile({name: ' Dobson ', apertureMm: 300, focalLengthMm: 1500})");
        QVERIFY(!id.toString().isEmpty());
        QCOMPARE(run(engine, "Profiles.isEmpty").toBool(), false);
        QCOMPARE(run(engine, "Profiles.count").toInt(), 1);
        // 1500 / 300 = 5.0, computed by the store from the two lengths given above.
        QCOMPARE(run(engine, "Profiles.list[0].focalRatio").toNumber(), 5.0);
        QCOMPARE(run(engine, "Profiles.activeName").toString(), QStringLiteral("Dobson"));
        QCOMPARE(run(engine, "Profiles.hasActive && Profiles.activeId === Profiles.list[0].id").toBool(), true);
        QCOMPARE(run(engine, "Profiles.nameExists('dobson')").toBool(), true);
        // The second argument leaves one profile out of the search, so a telescope does not
        // collide with its own name when it is edited.
        QCOMPARE(run(engine, "Profiles.nameExists('dobson', Profiles.activeId)").toBool(), false);
        QCOMPARE(run(engine, "Profiles.profile(Profiles.activeId).createdAt instanceof Date").toBool(), true);
        QCOMPARE(run(engine, "Profiles.setProfilePhoto(Profiles.activeId, photoUrl)").toBool(), true);
        run(engine, "Profiles.setProfileFraming(Profiles.activeId, 0.2, 0.4, 0.5, 90)");
        QCOMPARE(run(engine, "Profiles.profile(Profiles.activeId).rotation").toInt(), 90);
        QVERIFY(run(engine, "Profiles.profile(Profiles.activeId).photoUrl").toString().startsWith("file:///"));
        run(engine, "Profiles.clearProfilePhoto(Profiles.activeId)");
        // The key must still be there with an empty text: a missing one would read as "undefined"
        // here.
        QCOMPARE(run(engine, "Profiles.profile(Profiles.activeId).photoUrl").toString(), QString());
        QCOMPARE(run(engine, "Profiles.updateProfile(Profiles.activeId, {name: 'Dobson 12'})").toBool(), true);
        // Lengths cannot be negative, so a sum of 0 means both lists are empty.
        QCOMPARE(run(engine, "Profiles.usedTypes().length + Profiles.usedCorrectors().length").toInt(), 0);
        // An empty id deselects. From here on activeId names no telescope, so the removal below
        // takes its id from the list.
        run(engine, "Profiles.setActiveProfile('')");
        QCOMPARE(run(engine, "Profiles.hasActive").toBool(), false);
        QCOMPARE(run(engine, "Profiles.removeProfile(Profiles.list[0].id)").toBool(), true);
        QCOMPARE(run(engine, "Profiles.isEmpty").toBool(), true);
    }

    // What QML reads before any member: a map for a stored telescope, an empty map (never null)
    // for every other id.
    void profileLookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("answer");
        // "kept" and "gone" are not ids themselves; the test swaps them for the ids it gets at run
        // time.
        QTest::newRow("stored id") << QStringLiteral("kept") << QStringLiteral("Dobson");
        QTest::newRow("unknown id") << QStringLiteral("3f0c8a52-6d1e-4b7a-9c2f-5e8d1a4b7c90")
                                    << QStringLiteral("empty map");
        QTest::newRow("empty id") << QString() << QStringLiteral("empty map");
        QTest::newRow("removed id") << QStringLiteral("gone") << QStringLiteral("empty map");
    }

    void profileLookup()
    {
        QFETCH(QString, id);
        QFETCH(QString, answer);
        TelescopeProfileStore store;
        QQmlEngine engine;
        engine.globalObject().setProperty("Profiles", engine.newQObject(&store));
        QQmlEngine::setObjectOwnership(&store, QQmlEngine::CppOwnership);
        const QString kept = run(engine, "Profiles.createProfile({name: 'Dobson'})").toString();
        const QString gone = run(engine, "Profiles.createProfile({name: 'Weg'})").toString();
        QVERIFY(store.removeProfile(gone));
        // The unknown UUID and the empty id pass through unchanged.
        const QString asked = id == QLatin1String("kept") ? kept : id == QLatin1String("gone") ? gone : id;
        engine.globalObject().setProperty("asked", asked);

        // Folds the answer into one word for the comparison. null and undefined are tested first,
        // because Object.keys would throw on either.
        const QString shown = run(engine,
                                  "(p => p === null ? 'null' : p === undefined ? 'undefined'"
                                  " : Object.keys(p).length === 0 ? 'empty map' : p.name)"
                                  "(Profiles.profile(asked))")
                                  .toString();
        QCOMPARE(shown, answer);
    }

    void catalogueFromJavaScript()
    {
        CorrectorCatalog catalog;
        QQmlEngine engine;
        engine.globalObject().setProperty("Correctors", engine.newQObject(&catalog));
        QQmlEngine::setObjectOwnership(&catalog, QQmlEngine::CppOwnership);

        // The number of entries before any are added; it has to follow a change of the supplied
        // list.
        QCOMPARE(run(engine, "Correctors.list.length").toInt(), 11);
        QCOMPARE(run(engine, "Correctors.addEntry('Eigener')").toBool(), true);
        QCOMPARE(run(engine, "Correctors.addEntry('Mit Faktor', 0.85)").toBool(), true);
        // Added entries stand before the supplied ones. One added without a factor has none at
        // all, rather than 1 or 0.
        QCOMPARE(run(engine, "Correctors.list[0].factor === undefined && Correctors.list[0].userDefined").toBool(),
                 true);
        QCOMPARE(run(engine, "Correctors.list[1].factor").toNumber(), 0.85);
        QCOMPARE(run(engine, "Correctors.contains(' eigener ')").toBool(), true);
        // A hyphen in place of the space still matches, and the answer is the catalogue's own
        // spelling.
        QCOMPARE(run(engine, "Correctors.similarTo('Barlow-2x')").toString(), QStringLiteral("Barlow 2x"));
        // Removal ignores case, just as contains does above.
        QCOMPARE(run(engine, "Correctors.removeEntry('EIGENER')").toBool(), true);
    }
};

QTEST_MAIN(TestProfileQmlInterface)
#include "tst_profile_qml_interface.moc"
