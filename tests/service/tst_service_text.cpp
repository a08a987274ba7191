/*
 * Pins down how messages from the service are turned into text fit to show: what is removed, what
 * becomes a blank and where a long text is cut. Data rows feed an input to a servicetext function
 * and compare the result. withoutControls and forDisplay share one set of rows,
 * withoutDirectionControls has its own that keep the line structure, and forDisplay with an
 * explicit length covers the cut. A last test sends a very large message through the default
 * length.
 */
#include "service/service_text.h"

#include <QTest>

using namespace klarvis;

class TestServiceText : public QObject
{
    Q_OBJECT

private slots:
    void cleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain text stays")
            << u"Zu viele Meldungen, bitte später."_qs << u"Zu viele Meldungen, bitte später."_qs;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("line breaks become one blank") << u"Zeile eins\r\nZeile zwei"_qs << u"Zeile eins Zeile zwei"_qs;
        QTest::newRow("tabs and blank runs") << u"a\t\t b   c"_qs << u"a b c"_qs;
        QTest::newRow("Unicode line and paragraph separators") << u"a\u2028b\u2029c\u0085d"_qs << u"a b c d"_qs;
        QTest::newRow("ends trimmed") << u"\n  Fehler \r\n"_qs << u"Fehler"_qs;
        QTest::newRow("override reorders no more") << u"Datei \u202Etxt.exe\u202C"_qs << u"Datei txt.exe"_qs;
        QTest::newRow("embeddings and marks") << u"\u202Aa\u202Bb\u202Dc\u200Ed\u200Fe\u061Cf"_qs << u"abcdef"_qs;
        QTest::newRow("isolates") << u"\u2066a\u2067b\u2068c\u2069"_qs << u"abc"_qs;
        // The embedded U+0000 is part of the input, because the _qs literal carries its length and
        // does not end at a null character.
        QTest::newRow("C0, DEL and C1 controls") << u"a\u0000b\u0007c\u001Bd\u007Fe\u0080f\u009Fg"_qs << u"abcdefg"_qs;
        QTest::newRow("only controls") << u"\u202E\r\n\u0000"_qs << QString();
        QTest::newRow("invisible format characters") << u"a\u200Bb\uFEFFc\u2060d\u00ADe\u2064f"_qs << u"abcdef"_qs;
        QTest::newRow("invisible tag characters") << u"ok\U000E0041\U000E007F"_qs << u"ok"_qs;
        // Surrogates are added as QChar, since a string literal cannot name them. None has its
        // partner beside it: the first high one is followed by b, the low one by c, and the last
        // high one ends the text.
        QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00)
                + QStringLiteral("c")
                + QChar(0xDBFF) << u"abc"_qs;
        QTest::newRow("joiners inside emoji and words stay")
            << u"👩\u200D💻 \u0645\u200C\u0627"_qs << u"👩\u200D💻 \u0645\u200C\u0627"_qs;
        QTest::newRow("other scripts and symbols stay") << u"שלום ✕ 😀 é"_qs << u"שלום ✕ 😀 é"_qs;
    }

    void cleaning()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Both functions must agree on these rows, which holds as long as no row is longer than
        // the default length of forDisplay.
        QCOMPARE(servicetext::withoutControls(text), shown);
        QCOMPARE(servicetext::forDisplay(text), shown);
    }

    // Markdown keeps its lines and blanks; only what reorders or hides text goes.
    void directionControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");

        QTest::newRow("lines and indentation stay")
            << u"## Neu\r\n\n  - Dinge\tund mehr"_qs << u"## Neu\r\n\n  - Dinge\tund mehr"_qs;
        QTest::newRow("direction controls go") << u"und \u202Emehr\u202C \u2066x\u2069\u200F"_qs << u"und mehr x"_qs;
        // U+0085 stays here, while the cleaning rows above turn it into a blank.
        QTest::newRow("other controls go") << u"a\u0000b\u001Bc\u007Fd\u0085e"_qs << u"abcd\u0085e"_qs;
        QTest::newRow("invisible and broken characters go")
            << u"# Neu\uFEFF\n\nw\u200Bw\u200Bw"_qs + QChar(0xDC00) << u"# Neu\n\nwww"_qs;
    }

    void directionControls()
    {
        QFETCH(QString, text);
        QTEST(servicetext::withoutDirectionControls(text), "kept");
    }

    void cutting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("maxLength");
        QTest::addColumn<QString>("shown");

        QTest::newRow("exactly the bound") << u"abcde"_qs << qsizetype(5) << u"abcde"_qs;
        // The mark counts towards the bound: four characters and the mark make five.
        QTest::newRow("one past the bound") << u"abcdef"_qs << qsizetype(5) << u"abcd…"_qs;
        QTest::newRow("removed characters do not count") << u"ab\u202Ecd\r\ne"_qs << qsizetype(6) << u"abcd e"_qs;
        QTest::newRow("no blank before the mark") << u"abc defgh"_qs << qsizetype(5) << u"abc…"_qs;
        QTest::newRow("trailing blanks are no more text") << u"abcde \r\n "_qs << qsizetype(5) << u"abcde"_qs;
        // Four units before the mark would be abc and the first half of the emoji. The half is
        // dropped, so the result is one unit shorter than allowed.
        QTest::newRow("surrogate pair not split") << u"abc😀def"_qs << qsizetype(5) << u"abc…"_qs;
        QTest::newRow("surrogate pair kept whole") << u"ab😀def"_qs << qsizetype(5) << u"ab😀…"_qs;
    }

    void cutting()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, maxLength);
        QTEST(servicetext::forDisplay(text, maxLength), "shown");
    }

    // A message of nearly a megabyte comes out at the bound, so no dialog has to lay it out.
    void hugeMessageIsCut()
    {
        const QString huge = QStringLiteral("Fehler\u202E ").repeated(100000) + QStringLiteral("\r\n");
        const QString shown = servicetext::forDisplay(huge);
        QCOMPARE(shown.size(), servicetext::kMaxShownLength);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("Fehler Fehler ")));
        QVERIFY(!shown.contains(QChar(0x202E)));
        // Each repeat has 8 units and loses the direction control, which leaves 7. The last blank
        // and the line break after it are trimmed, so 700000 - 1 remain.
        QCOMPARE(servicetext::withoutControls(huge).size(), 7 * 100000 - 1);
    }
};

QTEST_APPLESS_MAIN(TestServiceText)
#include "tst_service_text.moc"
