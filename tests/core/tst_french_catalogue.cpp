// The French, Spanish and Italian catalogues speak to the user as the German texts do, with the
// informal "tu"/"tú": no text of them uses the formal forms, in pronouns or in the verbs'
// imperatives (nor, in Italian, an infinitive standing for one).

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString source;
    QString translation;
};

// Reads the catalogue's .ts source from the source tree, not a compiled .qm. A file that cannot be
// opened gives an empty list, and an XML error ends the loop with the entries read so far, so
// callers must check the size.
QList<Entry> catalogueEntries(const QString& language)
{
    QList<Entry> entries;
    QFile file(QStringLiteral(KLARVIS_SOURCE_DIR "/i18n/%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    // Kept outside the loop because source and translation arrive as separate elements: the source
    // waits here until its translation completes the pair.
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    return entries;
}

} // namespace

// A row searches one catalogue for one kind of formal wording, so a failing row names both the
// language and the form.
class TestFrenchCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void addressesTheUserInformally_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("fr pronouns") << "fr" << QStringLiteral("\\b(vous|votre|vos)\\b");
        QTest::newRow("fr polite request") << "fr" << QStringLiteral("\\bveuillez\\b");
        // "chez" and "assez" end alike but are no verbs.
        QTest::newRow("fr imperative") << "fr" << QStringLiteral("\\b(?!chez\\b|assez\\b)\\w+ez\\b");
        QTest::newRow("es pronouns") << "es" << QStringLiteral("\\b(usted|ustedes)\\b");
        // These forms share no ending that would set them apart, as "-ez" does in French, so they
        // are listed one by one; a verb not in the list is not found.
        QTest::newRow("es imperative")
            << "es" << QStringLiteral("\\b(vuelva|haga|gire|elija|cambie|pulse|compruebe|intente|seleccione|"
                                      "espere|reinicie|asegúrese|introduzca|escriba|revise|utilice)\\b");
        // An infinitive is normal inside a sentence, so it counts only at the start of the text or
        // after one of the listed marks: "Misurare di nuovo" matches, "puoi misurare" does not.
        QTest::newRow("it infinitive as imperative")
            << "it" << QStringLiteral("(^|[.:!–⟳]\\s*)(misurare|ruotare|fare clic|selezionare|premere|scegliere|"
                                      "controllare|riprovare)\\b");
    }

    void addressesTheUserInformally()
    {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        const QList<Entry> entries = catalogueEntries(language);
        // Without this an unreadable catalogue would pass, as the loop below would have nothing to
        // search.
        QVERIFY(entries.size() > 100);
        // Ignoring case finds "Vous" at the start of a sentence. The Unicode option makes accented
        // letters part of a word, so \b does not split one at an "é".
        const QRegularExpression formal(pattern, QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::UseUnicodePropertiesOption);
        // Hits are collected before the check, so one run lists all affected texts, with the first
        // match of each.
        QStringList found;
        for (const Entry& entry : entries) {
            const QRegularExpressionMatch match = formal.match(entry.translation);
            if (match.hasMatch())
                found << QStringLiteral("\"%1\" in: %2").arg(match.captured(0), entry.translation);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_APPLESS_MAIN(TestFrenchCatalogue)
#include "tst_french_catalogue.moc"
