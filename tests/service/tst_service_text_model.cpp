/*
 * Tests how Markdown from the service becomes a list of drawable blocks and how the model hands
 * them to a view. Most tests call the static render(), which gives one markup string, the blocks
 * as ranges in it and a plain text. Others call limitForReader(), the pass over the raw bytes that
 * bounds nesting and paragraph length ahead of the parse. The rest drive a model object: the
 * markers, the switch between immediate and background reading, and the style sheet for links.
 */
#include "fixtures/test_timeouts.h"
#include "service/service_text_model.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

namespace {

// A block holds a start and a length into the one markup string of the whole text, so it can be
// read only together with the text it came from.
QString markupOf(const RenderedServiceText& text, const ServiceTextBlock& block)
{
    return text.markup.mid(block.start, block.length);
}

// Joins in block order. A literal | inside a block would look like a block boundary here, so the
// rows keep it out of their expected markup.
QString allMarkup(const RenderedServiceText& text)
{
    QStringList parts;
    for (const ServiceTextBlock& block : text.blocks)
        parts << markupOf(text, block);
    return parts.join(u'|');
}

} // namespace

class TestServiceTextModel : public QObject
{
    Q_OBJECT

private slots:
    // What a service text becomes: blocks of inline markup in which nothing names a resource.
    void rendersBlocks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("markup"); // the blocks' markup, joined by "|"
        QTest::addColumn<QString>("plain");

        QTest::newRow("heading and paragraph") << "# Titel\n\nEin *kleiner* **Text**."
                                               << "Titel|Ein <i>kleiner</i> <b>Text</b>."
                                               << "Titel\nEin kleiner Text.";
        QTest::newRow("raw HTML is text") << "Vorher <img src=\"https://t.example/p.png\"> nachher"
                                          << "Vorher &lt;img src=&quot;https://t.example/p.png&quot;&gt; nachher"
                                          << "Vorher <img src=\"https://t.example/p.png\"> nachher";
        // The address in it is a bare one like any other, up to the next blank or "<".
        QTest::newRow("HTML block is text")
            << "<div style=\"background-image:url(https://t.example/s.png)\">Bedingungen</div>"
            << "&lt;div style=&quot;background-image:url(<a href=\"https://t.example/s.png)&quot;&gt;Bedingungen\">"
               "https://t.example/s.png)&quot;&gt;Bedingungen</a>&lt;/div&gt;"
            << "<div style=\"background-image:url(https://t.example/s.png)\">Bedingungen</div>";
        QTest::newRow("image becomes a link with its text")
            << "Vorher ![Zähler](https://t.example/p.png) nachher"
            << "Vorher <a href=\"https://t.example/p.png\">Zähler</a> nachher"
            << "Vorher Zähler nachher";
        // Links cannot nest, so the inner image gives up its own address and the outer link stays.
        QTest::newRow("image inside a link keeps its text") << "[![Logo](https://t.example/l.png)](https://example.org)"
                                                            << "<a href=\"https://example.org\">Logo</a>"
                                                            << "Logo";
        // The quote and the angle brackets in the target are escaped. Left as they are, the quote
        // would end the href attribute and the rest would stand as a tag.
        QTest::newRow("link target cannot leave its attribute")
            << "[a](https://x.example/\"><img)"
            << "<a href=\"https://x.example/&quot;&gt;&lt;img\">a</a>"
            << "a";
        // The last two entities are decoded to angle brackets and escaped again for the markup, so
        // they show as text and form no tag. Reference 0 gives U+FFFD, and the ampersand of the
        // unknown name is escaped itself.
        QTest::newRow("entities as characters, unknown ones as written") << "&auml; &#x41; &#0; &bogus; &lt;b&gt;"
                                                                         << "ä A \uFFFD &amp;bogus; &lt;b&gt;"
                                                                         << "ä A \uFFFD &bogus; <b>";
        // The break is a tag in the markup and a line feed in the plain text, both within one
        // block.
        QTest::newRow("hard line break") << "eins  \nzwei"
                                         << "eins<br/>zwei"
                                         << "eins\nzwei";
        // The markup of a code block is its raw text, unescaped, so a view has to draw it as plain
        // text. onlyOwnTags() leaves code blocks out for this reason.
        QTest::newRow("code keeps its text") << "```\n<b> & x\n```"
                                             << "<b> & x"
                                             << "<b> & x";
        // Two lists with three items give three blocks. The plain text has one line feed between
        // blocks, not the blank line of the source.
        QTest::newRow("list items, one block each") << "- eins\n- zwei\n\n1. drei"
                                                    << "eins|zwei|drei"
                                                    << "eins\nzwei\ndrei";
        // A table row is one block. U+001F divides its cells in the markup and a tab does so in
        // the plain text; the row of dashes yields no block.
        QTest::newRow("table rows") << "| A | B |\n|---|---|\n| 1 | *2* |" << QStringLiteral("A\u001FB|1\u001F<i>2</i>")
                                    << "A\tB\n1\t2";
        // The full stop at the end belongs to the sentence and not to the address. The ampersand
        // is escaped in the target and in the link text alike.
        QTest::newRow("bare address is a link")
            << "Siehe https://example.org/agb?x=1&y=2."
            << "Siehe <a href=\"https://example.org/agb?x=1&amp;y=2\">https://example.org/agb?x=1&amp;y=2</a>."
            << "Siehe https://example.org/agb?x=1&y=2.";
        QTest::newRow("bare address in a table cell")
            << "| A |\n|---|\n| https://example.org |"
            << QStringLiteral("A|<a href=\"https://example.org\">https://example.org</a>") << "A\nhttps://example.org";
        // A bare www address is taken as a secure one; an address written out keeps its scheme.
        QTest::newRow("www address") << "Bei www.example.org nachlesen"
                                     << "Bei <a href=\"https://www.example.org\">www.example.org</a> nachlesen"
                                     << "Bei www.example.org nachlesen";
        QTest::newRow("www address with a path in a table cell")
            << "| A |\n|---|\n| www.example.org/neu?x=1 |"
            << QStringLiteral("A|<a href=\"https://www.example.org/neu?x=1\">www.example.org/neu?x=1</a>")
            << "A\nwww.example.org/neu?x=1";
        QTest::newRow("http address written out") << "Siehe http://www.example.org"
                                                  << "Siehe <a href=\"http://www.example.org\">"
                                                     "http://www.example.org</a>"
                                                  << "Siehe http://www.example.org";
        QTest::newRow("http link with other text") << "[www.andere.example](http://www.example.org)"
                                                   << "<a href=\"http://www.example.org\">www.andere.example</a>"
                                                   << "www.andere.example";
        QTest::newRow("mail address") << "Fragen an datenschutz@example.org"
                                      << "Fragen an <a href=\"mailto:datenschutz@example.org\">"
                                         "datenschutz@example.org</a>"
                                      << "Fragen an datenschutz@example.org";
        // The brackets leave the text because the box is part of the marker, as
        // taskItemsShowTheirBox() checks.
        QTest::newRow("task list without its brackets") << "- [ ] offen\n- [x] erledigt\n- [X] auch"
                                                        << "offen|erledigt|auch"
                                                        << "offen\nerledigt\nauch";
    }

    void rendersBlocks()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, markup);
        QFETCH(QString, plain);

        const RenderedServiceText text = ServiceTextModel::render(markdown);
        QCOMPARE(allMarkup(text), markup);
        QCOMPARE(text.plainText, plain);
        // No row puts an img tag into a code block, where text stays unescaped, so a hit here
        // would be a real tag.
        QVERIFY(!text.markup.contains(u"<img"));
    }

    // Whatever the service writes, the markup holds only the renderer's own tags, so nothing in
    // it can name an image, a style or a background to load.
    void onlyOwnTags_data()
    {
        QTest::addColumn<QString>("markdown");

        QTest::newRow("inline image") << "Neu: ![Bild](https://t.example/p.png) hier";
        QTest::newRow("reference image") << "![Bild][p]\n\n[p]: https://t.example/p.png";
        QTest::newRow("image after an exclamation mark") << "Neu!![a](b.png)";
        // The Markdown has two backslashes here. They make one escaped backslash, which leaves the
        // image behind them active.
        QTest::newRow("escaped backslash before an image") << "\\\\![a](b.png)";
        QTest::newRow("img tag in capitals") << "<IMG SRC=x>";
        QTest::newRow("table background") << "<table background=\"http://t.example/t.png\"><tr><td>x</td></tr></table>";
        QTest::newRow("html block over lines") << "<p\nstyle='background:url(x.png)'>";
        QTest::newRow("comment") << "a <!-- b --> c";
        QTest::newRow("escaped backslash before a tag") << "\\\\<img src=x>";
        QTest::newRow("autolink") << "<https://example.org>";
        QTest::newRow("tag in a table cell") << "| a |\n|---|\n| <img src=x> ![b](c.png) |";
        QTest::newRow("tag in a heading") << "# <img src=x>";
    }

    void onlyOwnTags()
    {
        QFETCH(QString, markdown);

        const RenderedServiceText text = ServiceTextModel::render(markdown);
        QString markup;
        for (const ServiceTextBlock& block : text.blocks) {
            if (block.kind != ServiceTextBlock::Code)
                markup += markupOf(text, block);
        }
        // The full list of tags the renderer may write; a new one has to be added here. The href
        // part takes no quotes or angle brackets, so a target that broke out of its attribute
        // would not match.
        static const QRegularExpression own(QStringLiteral("<(/?(i|b|s|code)|br/|a href=\"[^\"<>]*\"|/a)>"));
        QString rest = markup;
        // Brackets in text are escaped, so once the known tags are gone, an opening bracket that
        // is left belongs to a foreign tag.
        rest.remove(own);
        QVERIFY2(!rest.contains(u'<'), qPrintable(markup));
    }

    // Marks, nesting and kinds as the view draws them.
    void blockShapes()
    {
        // Seven blocks come out in source order: the heading, the items a, b and c, the quote, the
        // rule and the code. Blank lines and the lists themselves give none.
        const RenderedServiceText text =
            ServiceTextModel::render(QStringLiteral("## Zwei\n\n- a\n  - b\n\n3. c\n\n> zitat\n\n---\n\n```\nx\n```"));
        QCOMPARE(text.blocks.size(), 7);
        const auto& b = text.blocks;
        QCOMPARE(b[0].kind, ServiceTextBlock::Heading);
        QCOMPARE(int(b[0].heading), 2);
        // The marker is -1 for a bullet and the number itself for a numbered item, so the list
        // that starts at 3 gives 3 below.
        QCOMPARE(b[1].marker, -1);
        QCOMPARE(int(b[1].level), 1);
        QCOMPARE(int(b[2].level), 2);
        QCOMPARE(b[3].marker, 3);
        QVERIFY(b[4].quoted);
        QCOMPARE(b[5].kind, ServiceTextBlock::Rule);
        QCOMPARE(b[6].kind, ServiceTextBlock::Code);
    }

    // A task item shows its box, ticked or not, where a list item shows its bullet or number.
    void taskItemsShowTheirBox()
    {
        ServiceTextModel model;
        // The box takes the place of a bullet but stands behind a number, so the second list,
        // which starts at 2, keeps its 2. and 3. in front of the boxes.
        model.setMarkdown(QStringLiteral("- [ ] offen\n- [x] erledigt\n- Punkt\n\n2. [X] nummeriert\n3. [ ] auch"));
        QStringList markers;
        for (int row = 0; row < model.count(); ++row)
            markers << model.data(model.index(row), ServiceTextModel::MarkerRole).toString();
        QCOMPARE(markers, (QStringList{u"\u2610"_qs, u"\u2611"_qs, u"\u2022"_qs, u"2. \u2611"_qs, u"3. \u2610"_qs}));
    }

    // No block grows with the text: a long paragraph, a long word and deep nesting are cut into
    // blocks of bounded size, with their emphasis closed and opened again, and nothing is lost.
    void blocksStayBounded_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("plain");

        // These are 15000 characters in short words. The row after it has a single word of 100000
        // letters, which has to be cut inside the word.
        const QString words = QStringLiteral("Wort ").repeated(3000);
        QTest::newRow("long paragraph") << words << words.trimmed();
        const QString word(100000, u'a');
        QTest::newRow("one long word") << word << word;
        QTest::newRow("long emphasis") << QStringLiteral("*") + words.trimmed() + QStringLiteral("*")
                                       << words.trimmed();
        // How 20000 stars pair up is left open, so the plain column is empty and just the bounds
        // and the balance of the tags are checked.
        QTest::newRow("runs of emphasis") << QStringLiteral("*a").repeated(20000) << QString();
        QTest::newRow("deep nesting") << QStringLiteral("> ").repeated(500) + QStringLiteral("tief")
                                      << QStringLiteral("tief");
        QTest::newRow("long table cell") << QStringLiteral("| A |\n|---|\n| ") + word + QStringLiteral(" |")
                                         << QString();
    }

    void blocksStayBounded()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, plain);

        const RenderedServiceText text = ServiceTextModel::render(markdown);
        QVERIFY(!text.blocks.isEmpty());
        for (const ServiceTextBlock& block : text.blocks) {
            // The inline tags of a block add at most a bounded amount to its text.
            QVERIFY2(block.length <= 6 * ServiceTextModel::kMaxBlockChars, qPrintable(QString::number(block.length)));
            QVERIFY(block.level <= ServiceTextModel::kMaxLevel);
            const QString markup = markupOf(text, block);
            // Each block is drawn by itself, so a cut inside emphasis has to close the tag before
            // the cut and open it again after it. Equal counts show that this happened.
            QCOMPARE(markup.count(u"<i>"), markup.count(u"</i>"));
            QCOMPARE(markup.count(u"<b>"), markup.count(u"</b>"));
            // Emphasis is what makes a block's layout costly: bounded too, reopened ones included.
            QVERIFY(markup.count(u"<i>") + markup.count(u"<b>")
                    <= ServiceTextModel::kMaxBlockSpans + ServiceTextModel::kMaxSpanDepth);
        }
        // The pieces of one paragraph stand together; the last ends it.
        QVERIFY(!text.blocks.last().continued);
        if (!plain.isEmpty()) {
            // Line feeds are taken out of both sides, so it does not matter where the blocks end.
            // Blanks stay in: a cut that swallowed the blank between two words would fail here.
            QString joined = text.plainText;
            joined.remove(u'\n');
            QString expected = plain;
            expected.remove(u'\n');
            QCOMPARE(joined, expected);
        }
    }

    // Nesting past the levels shown is taken out before the reader builds it, the text kept; what
    // stays within them, code and rules are left as they are.
    void limitsNestingBeforeReading_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("limited");
        // The expected texts are written out for a kMaxLevel of eight; with another value these
        // rows have to change.
        const QByteArray eight = QByteArray("- ").repeated(8);
        QTest::newRow("a flat list") << QByteArray("- a\n- b\n\n1. c\n") << QByteArray("- a\n- b\n\n1. c\n");
        QTest::newRow("eight levels on a line") << eight + "a\n" << eight + "a\n";
        QTest::newRow("ten levels on a line") << QByteArray("- ").repeated(10) + "a\n" << eight + "a\n";
        // The blank behind the removed marks goes with them.
        QTest::newRow("quotes without blanks") << QByteArray(12, '>') + " a" << QByteArray(8, '>') + "a";
        // Numbers, bullets and quotes count alike: the first eight marks stay, and the three after
        // them, down to the x, go.
        QTest::newRow("numbered items and quotes")
            << QByteArray("1. > 2) - > + * > 3. - > x\n") << QByteArray("1. > 2) - > + * > x\n");
        // The item h is on the eighth level and i would be on the ninth, so i loses its mark,
        // keeps its indentation and runs on in the paragraph of h. The item j is back on the
        // second level and stays a list item.
        QTest::newRow("levels over lines")
            << QByteArray("- a\n  - b\n    - c\n      - d\n        - e\n          - f\n            - g\n"
                          "              - h\n                - i\n  - j\n")
            << QByteArray("- a\n  - b\n    - c\n      - d\n        - e\n          - f\n            - g\n"
                          "              - h\n                i\n  - j\n");
        // The second line goes on with the six quotes of the first and opens three more, of which
        // the ninth level goes.
        QTest::newRow("a quote goes on over lines")
            << QByteArray("> > > > > > a\n> > > > > > > > > b\n") << QByteArray("> > > > > > a\n> > > > > > > > b\n");
        QTest::newRow("code keeps its marks") << QByteArray("```\n") + QByteArray("> ").repeated(10) + "x\n```\n"
                                              << QByteArray("```\n") + QByteArray("> ").repeated(10) + "x\n```\n";
        // Four blanks of indentation make the line code, so the list marks in it are text.
        QTest::newRow("indented code keeps its marks") << QByteArray("    ") + QByteArray("- ").repeated(10) + "x\n"
                                                       << QByteArray("    ") + QByteArray("- ").repeated(10) + "x\n";
        // Stars and blanks alone on a line are a rule, so twelve of them do not count as twelve
        // levels.
        QTest::newRow("a rule is no list") << QByteArray("* ").repeated(12) + "\n"
                                           << QByteArray("* ").repeated(12) + "\n";
    }

    void limitsNestingBeforeReading()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, limited);
        // The paragraph bound is the real one here, and none of these short inputs reaches it. The
        // next test sets a small one instead.
        QCOMPARE(ServiceTextModel::limitForReader(markdown, ServiceTextModel::kMaxLevel,
                                                  ServiceTextModel::kMaxParagraphBytes),
                 limited);
    }

    // A paragraph longer than the bound is read as several, in the containers it stands in, its
    // text kept; code is left whole. The bound here is tiny; the cases show where the breaks go.
    void breaksLongParagraphsBeforeReading_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("limited");
        const QByteArray word(40, 'a');
        // With a bound of 16 bytes the first three words and their blanks take 15. The next word
        // would pass the bound, so the break goes in front of it.
        QTest::newRow("a long line, before a word")
            << QByteArray("aaaa bbbb cccc dddd eeee\n") << QByteArray("aaaa bbbb cccc \n\ndddd eeee\n");
        // Without a blank to break at, the word is split at the bound itself: 40 letters become
        // 16, 16 and 8.
        QTest::newRow("a word past the bound")
            << word << QByteArray(16, 'a') + "\n\n" + QByteArray(16, 'a') + "\n\n" + QByteArray(8, 'a');
        // The two bytes of ä would be the 16th and 17th, so the break moves in front of them. The
        // literal is written in two parts because the letters b after \xa4 would be read as
        // further hex digits.
        QTest::newRow("a character stays whole")
            << QByteArray(15, 'a') + "\xc3\xa4" "bbbb" << QByteArray(15, 'a') + "\n\n\xc3\xa4" "bbbb";
        // The first two lines together pass 16 bytes, the second and third do not, so one break is
        // enough.
        QTest::newRow("between lines") << QByteArray("aaaa aaaa\nbbbb bbbb\ncccc\n")
                                       << QByteArray("aaaa aaaa\n\nbbbb bbbb\ncccc\n");
        // The blank line and the rest repeat the quote mark; without it the rest would leave the
        // quote.
        QTest::newRow("in a quote") << QByteArray("> aaaa bbbb cccc dddd\n")
                                    << QByteArray("> aaaa bbbb cccc \n> \n> dddd\n");
        // In a list item the blank line and the rest are indented by the width of the marker, here
        // two blanks, which keeps the rest inside the item.
        QTest::newRow("in a list item") << QByteArray("- aaaa bbbb cccc dddd\n")
                                        << QByteArray("- aaaa bbbb cccc \n  \n  dddd\n");
        QTest::newRow("lines in a quote") << QByteArray("> aaaa aaaa\n> bbbb bbbb\n")
                                          << QByteArray("> aaaa aaaa\n> \n> bbbb bbbb\n");
        // The count starts again at a blank line: the three paragraphs pass 16 bytes together, but
        // none does alone.
        QTest::newRow("short paragraphs") << QByteArray("aaaa aaaa\n\nbbbb bbbb\n\ncccc\n")
                                          << QByteArray("aaaa aaaa\n\nbbbb bbbb\n\ncccc\n");
        QTest::newRow("code stays whole") << "```\n" + word + "\n" + word + "\n```\n"
                                          << "```\n" + word + "\n" + word + "\n```\n";
    }

    void breaksLongParagraphsBeforeReading()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, limited);
        QCOMPARE(ServiceTextModel::limitForReader(markdown, ServiceTextModel::kMaxLevel, 16), limited);
    }

    // A paragraph of marks far past the bound, in a quote in a list item: every piece is shown
    // where the paragraph stood, with all its text.
    void longParagraphKeepsItsPlace()
    {
        // One unit of the text below is 12 bytes long, so the paragraph has about three times the
        // bound, whatever its value.
        const int units = int(3 * ServiceTextModel::kMaxParagraphBytes / 12);
        const QString markdown = QStringLiteral("- > ") + QStringLiteral("[a](b) *c* d").repeated(units);
        const RenderedServiceText text = ServiceTextModel::render(markdown);
        QVERIFY(text.blocks.size() > 3);
        for (const ServiceTextBlock& block : text.blocks) {
            QCOMPARE(block.kind, ServiceTextBlock::Text);
            // The list item and the quote count one level each, and a piece that lost its
            // container would come out with a lower level.
            QCOMPARE(int(block.level), 2);
            QVERIFY(block.quoted);
        }
        QString plain = text.plainText;
        plain.remove(u'\n');
        // Blanks go as well, so the result does not depend on which of them a break keeps. Of each
        // unit the letters a, c and d remain.
        plain.remove(u' ');
        QCOMPARE(plain, QStringLiteral("acd").repeated(units));
    }

    // Whatever lies deeper than the levels shown is drawn at the deepest, with its mark.
    void deepNestingShowsAtTheDeepestLevel_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("list items") << QStringLiteral("- ").repeated(100000) + QStringLiteral("tief") << -1 << false;
        QTest::newRow("numbered items") << QStringLiteral("1. ").repeated(100000) + QStringLiteral("tief") << 1
                                        << false;
        // A quote is no list item, so its block has marker 0.
        QTest::newRow("quotes") << QString(200000, u'>') + QStringLiteral("tief") << 0 << true;
    }

    void deepNestingShowsAtTheDeepestLevel()
    {
        QFETCH(QString, markdown);
        QFETCH(int, marker);
        QFETCH(bool, quoted);
        const RenderedServiceText text = ServiceTextModel::render(markdown);
        // The marks that were taken out must not turn up as text.
        QCOMPARE(text.plainText, QStringLiteral("tief"));
        QCOMPARE(text.blocks.size(), 1);
        QCOMPARE(int(text.blocks[0].level), ServiceTextModel::kMaxLevel);
        QCOMPARE(text.blocks[0].marker, marker);
        QCOMPARE(text.blocks[0].quoted, quoted);
    }

    // A short text is there at once; a long one arrives from the worker, and a text set meanwhile
    // wins over the one still being read.
    void longTextArrivesOffTheGuiThread()
    {
        ServiceTextModel model;
        // Stays attached while the texts change and reports rows that come or go without the
        // signals a view relies on.
        QAbstractItemModelTester tester(&model);
        model.setMarkdown(QStringLiteral("Kurz."));
        QCOMPARE(model.count(), 1);
        QVERIFY(!model.busy());

        const QString longText = QStringLiteral("Absatz mit Text.\n\n").repeated(5000);
        model.setMarkdown(longText);
        QVERIFY(model.busy());
        // Differs from the first long text by a paragraph at the front, so a stale result would
        // show in row 0 and in the count, 5000 instead of 5001.
        model.setMarkdown(QStringLiteral("Neu.\n\n") + longText);
        // Once busy() turns false the new rows must be in the model, as they are read right after
        // this.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!model.busy(), test::scaledMs(20000));
        QCOMPARE(model.count(), 5001);
        QCOMPARE(model.data(model.index(0), ServiceTextModel::HtmlRole).toString(), QStringLiteral("Neu."));
        QCOMPARE(model.data(model.index(5000), ServiceTextModel::HtmlRole).toString(),
                 QStringLiteral("Absatz mit Text."));
        QVERIFY(model.plainText().startsWith(QStringLiteral("Neu.\nAbsatz mit Text.\n")));
    }

    // The style sheet that gives a block's links their colour, as rich text reads it: the colour's
    // name, with its opacity where it has one; a new colour is said once.
    void linkStyleFollowsTheColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("style");
        QTest::newRow("opaque") << QColor(0x4A, 0x9E, 0xCA) << "<style>a { color: #4a9eca; }</style>";
        // The opacity comes first in the name: 80 for the alpha value, then the colour.
        QTest::newRow("translucent") << QColor(0x4A, 0x9E, 0xCA, 0x80) << "<style>a { color: #804a9eca; }</style>";
    }

    void linkStyleFollowsTheColour()
    {
        QFETCH(QColor, color);
        QFETCH(QString, style);
        ServiceTextModel model;
        QSignalSpy changed(&model, &ServiceTextModel::linkColorChanged);
        model.setLinkColor(color);
        model.setLinkColor(color);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.linkStyle(), style);
    }
};

// No window is needed here, but the wait for the long text needs the event loop of a core
// application.
QTEST_GUILESS_MAIN(TestServiceTextModel)
#include "tst_service_text_model.moc"
