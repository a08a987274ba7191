// The French catalogue speaks to the user as the German texts do, with the informal "tu": no
// text of it uses the formal forms, in pronouns or in the verbs' imperatives.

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

QList<Entry> frenchEntries()
{
    QList<Entry> entries;
    QFile file(QStringLiteral(KLARVIS_SOURCE_DIR "/i18n/fr.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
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

class TestFrenchCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void addressesTheUserInformally_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("pronouns") << QStringLiteral("\\b(vous|votre|vos)\\b");
        QTest::newRow("polite request") << QStringLiteral("\\bveuillez\\b");
        // "chez" and "assez" end alike but are no verbs.
        QTest::newRow("imperative") << QStringLiteral("\\b(?!chez\\b|assez\\b)\\w+ez\\b");
    }

    void addressesTheUserInformally()
    {
        QFETCH(QString, pattern);
        const QList<Entry> entries = frenchEntries();
        QVERIFY(entries.size() > 100);
        const QRegularExpression formal(pattern, QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::UseUnicodePropertiesOption);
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
