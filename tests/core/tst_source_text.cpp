/*
 * Checks that a SourceText keeps its source and arguments and is translated only when asked. The
 * same object is read before, during and after a catalogue is installed, and its answer must
 * follow the catalogue while untranslated() stays German. A small in-memory translator stands in
 * for a catalogue file, so the expected English is fixed here.
 */
#include "core/source_text.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace klarvis;

// Lets QTest carry a SourceText in a data column. The macro belongs outside any namespace and
// ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(klarvis::SourceText)

namespace {

// A catalogue in memory: "Quelle %1 und %2" → "Source %1 and %2", "innen" → "inside".
class FakeCatalogue : public QTranslator
{
public:
    // The English sentence names %2 before %1, so arguments must be placed by number and not by
    // order of appearance: "a" and 7 give "Source 7 and a". A null string means that this
    // translator has no answer, and Qt goes on looking.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Test") != 0)
            return {};
        if (qstrcmp(source, "Quelle %1 und %2") == 0)
            return QStringLiteral("Source %2 and %1");
        if (qstrcmp(source, "innen") == 0)
            return QStringLiteral("inside");
        return {};
    }
    // No file is ever loaded into the base class, which would therefore report itself as empty.
    bool isEmpty() const override
    {
        return false;
    }
};

} // namespace

class TestSourceText : public QObject
{
    Q_OBJECT

private slots:
    void translatesWhenAsked_data()
    {
        QTest::addColumn<SourceText>("text");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");

        // Shared by several rows: it is const, so arg() cannot change it and has to return the
        // extended text. The first call fills %1, the second %2.
        const SourceText both("Test", "Quelle %1 und %2");
        QTest::newRow("finished arguments") << both.arg(QStringLiteral("a")).arg(qint64(7)) << "Quelle a und 7"
                                            << "Source 7 and a";
        QTest::newRow("a translated argument")
            << both.arg(SourceText("Test", "innen")).arg(QStringLiteral("b")) << "Quelle innen und b"
            << "Source b and inside";
        // An argument is never searched for places of its own.
        QTest::newRow("an argument holding a place")
            << both.arg(QStringLiteral("%2")).arg(QStringLiteral("x")) << "Quelle %2 und x"
            << "Source x and %2";
        // With one argument given, %2 stays visible in the text in both languages.
        QTest::newRow("a place without argument") << both.arg(QStringLiteral("a")) << "Quelle a und %2"
                                                  << "Source %2 and a";
        QTest::newRow("empty") << SourceText() << ""
                               << "";
    }

    void translatesWhenAsked()
    {
        QFETCH(SourceText, text);
        QTEST(text.translated(), "german");
        FakeCatalogue catalogue;
        QCoreApplication::installTranslator(&catalogue);
        QTEST(text.translated(), "english");
        // The log's language stays the source's, its arguments' included.
        QTEST(text.untranslated(), "german");
        // Translators are shared by the whole application, so without the removal the last check
        // would still get English.
        QCoreApplication::removeTranslator(&catalogue);
        QTEST(text.translated(), "german");
    }

    // Upper-casing makes the cleaning visible: the finished string "roh" becomes "ROH", while
    // "innen", itself a SourceText, passes unchanged.
    void cleansFinishedArgumentsOnly()
    {
        const SourceText text = SourceText("Test", "Quelle %1 und %2")
                                    .arg(SourceText("Test", "innen"))
                                    .arg(QStringLiteral("roh"))
                                    .withCleanedArguments([](const QString& argument) { return argument.toUpper(); });
        QCOMPARE(text.translated(), QStringLiteral("Quelle innen und ROH"));
    }
};

QTEST_MAIN(TestSourceText)
#include "tst_source_text.moc"
