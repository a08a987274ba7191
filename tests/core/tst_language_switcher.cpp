/*
 * Checks that a running program changes its language through LanguageSwitcher, covering the
 * program's own texts, QML bindings, Qt's catalogues and the default locale. Each test builds a
 * switcher with a starting language, calls apply() where a switch is wanted, and then looks texts
 * up again through QCoreApplication or a QML property. The installed translators and the default
 * locale are state of the whole process, so the lookups need no access to the switcher. German is
 * the language of the source texts and therefore the result when no catalogue answers.
 */
#include "core/language_switcher.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>
#include <QTranslator>

using namespace klarvis;

namespace {

// The German text is itself the lookup key: translate() returns it unchanged when no installed
// catalogue knows it, which is how the tests recognise German.
const char* const kContext = "klarvis::AppContext";
const char* const kSource = "Kameras werden gesucht …";

// Looks the text up at the moment of the call, so two calls around a switch can differ.
QString translated()
{
    return QCoreApplication::translate(kContext, kSource);
}

} // namespace

class TestLanguageSwitcher : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue the start-up installed gives way at the first switch, even to German, which
    // has no catalogue to take its place.
    void startupCatalogueGivesWay()
    {
        // Declared before the switcher, which receives its address: locals are destroyed in
        // reverse order, so the translator outlives the switcher.
        QTranslator startup;
        QVERIFY(startup.load(QStringLiteral(":/i18n/fr.qm")));
        QCoreApplication::installTranslator(&startup);
        LanguageSwitcher switcher(nullptr, &startup, QStringLiteral("fr"));
        const QString french = translated();
        // Without this check a French catalogue lacking the text would go unnoticed, as the last
        // comparison would then compare German with German.
        QVERIFY(french != QString::fromUtf8(kSource));

        switcher.apply(QStringLiteral("de"));
        QCOMPARE(translated(), QString::fromUtf8(kSource));
        switcher.apply(QStringLiteral("en"));
        QCOMPARE(translated(), QStringLiteral("Searching for cameras …"));
        switcher.apply(QStringLiteral("fr"));
        QCOMPARE(translated(), french);
    }

    // Bindings in QML read their texts again after a switch.
    void engineReadsTheTextsAgain()
    {
        // The probe is declared after the engine and the component, so it is deleted before both.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQml\n"
                                            "QtObject { property string text: qsTranslate(\"klarvis::AppContext\", "
                                            "\"Kameras werden gesucht \u2026\") }"),
                          QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
        QScopedPointer<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        // Read before a switcher exists, which fixes the German starting value that the later
        // reads are compared with.
        QCOMPARE(probe->property("text").toString(), QString::fromUtf8(kSource));

        LanguageSwitcher switcher(&engine, nullptr, QStringLiteral("de"));
        switcher.apply(QStringLiteral("en"));
        // The probe is the same object as before and nobody assigns its property, so a new text
        // here means that its binding was evaluated again.
        QCOMPARE(probe->property("text").toString(), QStringLiteral("Searching for cameras …"));
        switcher.apply(QStringLiteral("de"));
        QCOMPARE(probe->property("text").toString(), QString::fromUtf8(kSource));
    }

    // Qt's share (its catalogues and the default locale) follows the language from the start.
    void qtShareFollowsFromTheStart_data()
    {
        // "language" is what the constructor is given, "effective" what language() must report
        // afterwards: "xx" goes in and "de" comes out, with German buttons and dates.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("shortDate");
        QTest::newRow("German") << "de"
                                << "de"
                                << "Abbrechen"
                                << "13.12.26";
        QTest::newRow("Italian") << "it"
                                 << "it"
                                 << "Annulla"
                                 << "13/12/26";
        QTest::newRow("no such language: German") << "xx"
                                                  << "de"
                                                  << "Abbrechen"
                                                  << "13.12.26";
    }

    void qtShareFollowsFromTheStart()
    {
        QFETCH(QString, language);
        LanguageSwitcher switcher(nullptr, nullptr, language);
        QTEST(switcher.language(), "effective");
        // The context and the source text are Qt's own, so the answer comes from Qt's catalogue
        // and not from the program's.
        QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
        // A default-constructed QLocale takes the process-wide default locale. German and Italian
        // write this date with the same numbers in the same order, so the separator alone tells
        // 13.12.26 from 13/12/26.
        QTEST(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), "shortDate");
    }

    // Qt's own buttons (file dialogs, message boxes) change with every switch, German included.
    void qtShareFollowsEverySwitch()
    {
        LanguageSwitcher switcher(nullptr, nullptr, QStringLiteral("de"));
        // A lambda rather than a stored list, so that each comparison asks the translators afresh.
        const auto buttons = [] {
            return QStringList{QCoreApplication::translate("QPlatformTheme", "Cancel"),
                               QCoreApplication::translate("QPlatformTheme", "Open")};
        };
        QCOMPARE(buttons(), (QStringList{"Abbrechen", QString::fromUtf8("\u00d6ffnen")}));
        switcher.apply(QStringLiteral("en"));
        // The English words are also Qt's source texts, so this fails if the German catalogue
        // still answers after the switch.
        QCOMPARE(buttons(), (QStringList{"Cancel", "Open"}));
        switcher.apply(QStringLiteral("fr"));
        QCOMPARE(buttons(), (QStringList{"Annuler", "Ouvrir"}));
        switcher.apply(QStringLiteral("de"));
        QCOMPARE(buttons(), (QStringList{"Abbrechen", QString::fromUtf8("\u00d6ffnen")}));
    }
};

QTEST_MAIN(TestLanguageSwitcher)
#include "tst_language_switcher.moc"
