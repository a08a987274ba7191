/*
 * Checks which text errors::friendlyMessage picks for an error code and the server's message. A
 * known code gives the program's own text, an unknown one the server's message, and the bare code
 * is the last resort. The program's texts are German unless an installed translator supplies
 * another language.
 */
#include "core/error_messages.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace klarvis;

class TestErrorMessages : public QObject
{
    Q_OBJECT

private slots:
    void friendlyMessage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serverMessage");
        QTest::addColumn<QString>("expected");

        QTest::newRow("known code wins over server text")
            << "RATE_LIMITED"
            << "slow down" << QString::fromUtf8("Zu viele Anfragen — bitte versuche es später erneut.");
        QTest::newRow("known code without server text") << "INVALID_RATING"
                                                        << ""
                                                        << "Bewertung muss zwischen 1 und 5 liegen.";
        // Codes are matched exactly: the lower-case spelling misses the known code and falls
        // through to the server's text.
        QTest::newRow("codes are case-sensitive") << "rate_limited"
                                                  << "slow down"
                                                  << "slow down";
        QTest::newRow("unknown code keeps server text") << "SOMETHING_NEW"
                                                        << "Neu"
                                                        << "Neu";
        // With no server text the code itself is shown, so the result is empty only when both
        // inputs are.
        QTest::newRow("unknown code without text") << "SOMETHING_NEW"
                                                   << ""
                                                   << "SOMETHING_NEW";
        QTest::newRow("empty code and text") << ""
                                             << ""
                                             << "";
        // The code is not trimmed for the lookup, and it comes back with its leading space.
        QTest::newRow("code with padding is unknown") << " RATE_LIMITED"
                                                      << ""
                                                      << " RATE_LIMITED";
    }

    void friendlyMessage()
    {
        QFETCH(QString, code);
        QFETCH(QString, serverMessage);
        QTEST(errors::friendlyMessage(code, serverMessage), "expected");
    }

    void supportTextsNameTheAddress_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("product") << "PRODUCT_NOT_FOUND";
        QTest::newRow("bug reports") << "BUG_REPORTS_DISABLED";
        QTest::newRow("feature requests") << "FEATURE_REQUESTS_DISABLED";
    }

    void supportTextsNameTheAddress()
    {
        QFETCH(QString, code);
        // The server text holds no address, so a code that was no longer known would return
        // "server" and fail the check below.
        const QString text = errors::friendlyMessage(code, QStringLiteral("server"));
        QVERIFY2(text.contains(errors::supportEmail()), qPrintable(text));
        // A "%1" left in the text would mean that the address was never filled in.
        QVERIFY(!text.contains(QLatin1String("%1")));
    }

    void translatedWithInstalledLanguage()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/en.qm")));
        // The translator is a local object. If a check below fails and returns early, its
        // destructor takes it out of the application, so later tests still see German.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(errors::friendlyMessage(QStringLiteral("INVALID_RATING"), QString()),
                 QStringLiteral("Rating must be between 1 and 5."));
        // The same call gives German again after the removal, so the text has to be looked up at
        // each call and not kept from the first one.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(errors::friendlyMessage(QStringLiteral("INVALID_RATING"), QString()),
                 QStringLiteral("Bewertung muss zwischen 1 und 5 liegen."));
    }
};

// Installing a translator needs a QCoreApplication, which this main creates without requiring a
// display.
QTEST_GUILESS_MAIN(TestErrorMessages)
#include "tst_error_messages.moc"
