// Qt's own folder and file choosers in the real main window, loaded by the application's kind of
// engine: only there do they take the Material style's form (the Quick Test engine gives them the
// basic one). A typed folder that is not there is said on a line that wraps inside the chooser,
// and a chooser over the bug report keeps the keyboard after clicks beside it. CTest runs this
// file once per screen (tests/CMakeLists.txt); each row runs on its own screen.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/app_settings_store.h"

#include <QDir>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <functional>

// Drives Qt's folder chooser from the settings drawer and its file chooser from the bug report
// with simulated clicks and keys, then checks where items lie and where the keys go. The helpers
// walk the visual item tree: a chooser's visible list leads to its frame in the overlay, the frame
// to the path bar, and the path bar to the dialog object and its text field. One window, started
// in initTestCase, serves all rows, so a row that runs to its end closes what it opened. Waits for
// finished layout come before positions are read, because clicks and comparisons use scene
// coordinates.
Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

// The format has to match the "screen" column of the data rows letter for letter, since onScreen
// compares plain strings: a screen of 1024 by 600 gives "1024x600".
QString screenName(const QQuickWindow* window)
{
    const QSize size = window->screen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Scene coordinates let rectangles of items with different parents be compared directly.
QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Used in failure messages only, for example "(10, 20, 300 x 40)".
QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Searches depth first, testing the item itself before its children, and stops at the first match.
// It follows childItems(), the visual tree, rather than QObject ownership, so it reaches popup
// content by where it is shown. A null start or no match gives null.
QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
{
    if (!item)
        return nullptr;
    if (wanted(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, wanted))
            return found;
    }
    return nullptr;
}

// Hidden items match too, so callers check visibility themselves; a null root gives null.
QQuickItem* named(QQuickItem* root, const char* name)
{
    return findItem(root, [name](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
}

} // namespace

// The window lives from initTestCase to cleanupTestCase, so settings, open popups and focus carry
// over from one row to the next unless they are put back.
class TestChooserWindow : public QObject
{
    Q_OBJECT

private:
    test::MainWindow m_main;
    // Both pointers are copied from m_main once start() has succeeded; nothing in this class
    // deletes them.
    AppContext* m_context = nullptr;
    QQuickWindow* m_window = nullptr;

    QQuickItem* sceneRoot() const
    {
        QQuickItem* root = m_window->contentItem();
        // Popups sit in the window's overlay and not under the item that opened them, so the
        // search has to begin at the topmost visual item.
        while (root->parentItem())
            root = root->parentItem();
        return root;
    }

    // The visible list of Qt's chooser named `name` (file or folder dialog), else null.
    QQuickItem* chooserList(const char* name) const
    {
        // Visibility is part of the match, so a closed chooser whose items are still in the tree
        // is passed over in favour of an open one.
        return findItem(sceneRoot(), [name](QQuickItem* item) {
            return item->objectName() == QLatin1String(name) && item->isVisible();
        });
    }

    // The chooser's box in the window's overlay around `part`.
    static QQuickItem* chooserFrame(QQuickItem* part)
    {
        QQuickItem* frame = part;
        // Stops at the item whose direct parent is the overlay, which is the popup's whole box.
        // With no overlay above `part` the topmost item is returned; `part` itself must not be
        // null.
        while (frame->parentItem() && !frame->parentItem()->inherits("QQuickOverlay"))
            frame = frame->parentItem();
        return frame;
    }

    // The chooser's path bar: the part that knows the dialog and its path field.
    static QQuickItem* chooserBar(QQuickItem* list)
    {
        return findItem(chooserFrame(list), [](QQuickItem* item) {
            // property() gives an invalid QVariant for a property an item does not have, so this
            // recognises the bar by its two properties without needing an object name.
            return item->property("textField").isValid() && item->property("dialog").isValid();
        });
    }

    void clickAt(const QPointF& scenePos)
    {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, scenePos.toPoint());
    }

    void clickOn(QQuickItem* item)
    {
        QVERIFY(item);
        KLARVIS_TRY_VERIFY(item->isVisible() && item->isEnabled());
        // Layouts place their items during polish; a centre computed before it could be the item's
        // old position, and the click would miss.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    // Whether a row meant for `screen` runs in this process (CTest starts one per screen).
    bool onScreen(const QString& screen) const
    {
        return screenName(m_window) == screen;
    }

    // Waits until the store reports the new language and then for the layout, because texts of
    // another length change line breaks and heights that the tests measure.
    void setLanguage(const QString& language)
    {
        m_context->settingsStore()->setLanguage(language);
        KLARVIS_TRY_COMPARE(m_context->settingsStore()->language(), language);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
    }

private slots:
    void initTestCase()
    {
        // Names, default locale and server configuration are set before start(), so that they are
        // in place when the window and its engine come up.
        test::setApplicationNames();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(test::writeHermeticServerConfig());
        QVERIFY(m_main.start());
        m_context = m_main.context;
        m_window = m_main.window;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_context->startupStatus()->ready(), test::scaledMs(60000));
        KLARVIS_TRY_VERIFY(m_window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The window takes the room the screen leaves it, down to its least size.
        const QSize screen = m_window->screen()->size();
        // The later clicks count on this: the corner spot lies 6 pixels above the window's bottom
        // edge and would be off the screen if the window were taller than it.
        QVERIFY2(m_window->width() <= screen.width() && m_window->height() <= screen.height(),
                 qPrintable(QStringLiteral("the window %1x%2 on %3")
                                .arg(m_window->width())
                                .arg(m_window->height())
                                .arg(screenName(m_window))));
    }

    void cleanupTestCase()
    {
        m_main.stop();
    }

    void cleanup()
    {
        // Runs after every row, failed and skipped ones included, so a Spanish row does not hand
        // its language to the next one.
        m_context->settingsStore()->setLanguage(QStringLiteral("de"));
    }

    void typedPathNoteWrapsInTheChooser_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        // Each process has one screen and skips the rows of the others: at 800x600 two rows run
        // and three are skipped, at 1024x600 one runs.
        QTest::newRow("800x600, German") << "800x600" << "de";
        QTest::newRow("800x600, Spanish") << "800x600" << "es";
        QTest::newRow("1024x600, German") << "1024x600" << "de";
        QTest::newRow("1920x1080, Spanish") << "1920x1080" << "es";
        QTest::newRow("1920x1080, German") << "1920x1080" << "de";
    }

    // A typed folder that is not there is said on a line beneath the chooser's path bar, as wide
    // as the bar and wrapped inside the chooser, not on one line running over its edge.
    void typedPathNoteWrapsInTheChooser()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        // Skipped before anything is opened, so there is nothing to close.
        if (!onScreen(screen))
            QSKIP("for another screen");
        // The stored folder gets exactly one subfolder, which the wait for the list below relies
        // on.
        const QString stored = QDir::tempPath() + QStringLiteral("/gewaehlt");
        QVERIFY(QDir().mkpath(stored + QStringLiteral("/Ordner")));
        m_context->settingsStore()->setScreenshotPath(stored);
        setLanguage(language);
        QVERIFY(QMetaObject::invokeMethod(m_window, "collimateDirectly"));
        QObject* drawer = m_window->findChild<QObject*>(QStringLiteral("settingsPanel"));
        QVERIFY(drawer);
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        // At 1.0 the drawer is fully open; before that its button is still moving and a click
        // could land beside it.
        KLARVIS_TRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        auto* drawerContent = drawer->property("contentItem").value<QQuickItem*>();
        clickOn(named(drawerContent, "screenshotFolderButton"));

        QQuickItem* list = nullptr;
        // The assignment is inside the condition so that each retry looks the list up again. A
        // count of 1 is the single subfolder made above, which shows that the chooser has read the
        // stored folder.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT((list = chooserList("folderDialogListView"))
                                            && list->property("count").toInt() == 1,
                                        test::scaledMs(5000));
        QQuickItem* bar = chooserBar(list);
        QVERIFY(bar);
        auto* chooser = bar->property("dialog").value<QObject*>();
        KLARVIS_TRY_VERIFY(chooser->property("opened").toBool());
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        auto* field = bar->property("textField").value<QQuickItem*>();
        KLARVIS_TRY_VERIFY(field->isVisible() && field->hasActiveFocus());
        const QString typed = stored + QStringLiteral("/ein/Ordner/den/es/auf/diesem/Rechner/nicht/gibt");
        // All but the last character is set at once and the last one is sent as a key: the text
        // ends in "gib", then "t" is typed. The field thus sees real input, and the comparison
        // shows that it arrived at the end of the text.
        field->setProperty("text", typed.chopped(1));
        QTest::keyClick(m_window, typed.back().toLatin1());
        QCOMPARE(field->property("text").toString(), typed);
        QTest::keyClick(m_window, Qt::Key_Return);

        QQuickItem* frame = chooserFrame(list);
        QQuickItem* note = named(frame, "typedPathNote");
        QVERIFY(note);
        KLARVIS_TRY_VERIFY(note->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QRectF shown = sceneRect(note);
        const QRectF box = sceneRect(frame);
        const QRectF path = sceneRect(bar);
        // Half a pixel is allowed for fractional layout positions: with the chooser's right edge
        // at 600, a line ending at 600.4 passes and one ending at 600.6 fails.
        QVERIFY2(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown),
                 qPrintable(QStringLiteral("the line %1 leaves the chooser %2").arg(text(shown), text(box))));
        QVERIFY2(shown.left() >= path.left() - 0.5 && shown.right() <= path.right() + 0.5,
                 qPrintable(QStringLiteral("the line %1 is not under the path bar %2").arg(text(shown), text(path))));
        QVERIFY2(shown.top() >= path.bottom() - 0.5,
                 qPrintable(QStringLiteral("the line %1 lies over the path bar %2").arg(text(shown), text(path))));
        QVERIFY2(note->property("lineCount").toInt() > 1,
                 qPrintable(QStringLiteral("the line does not wrap: %1 line(s), %2")
                                .arg(note->property("lineCount").toInt())
                                .arg(text(shown))));
        QVERIFY2(note->property("contentWidth").toReal() <= note->width() + 0.5
                     && shown.height() >= note->implicitHeight() - 0.5,
                 qPrintable(QStringLiteral("the line's text %1 x %2 is cut to %3")
                                .arg(note->property("contentWidth").toReal())
                                .arg(note->implicitHeight())
                                .arg(text(shown))));
        const QRectF listRect = sceneRect(list);
        // The list is shrunk by half a pixel on each side, so touching edges do not count as an
        // overlap.
        QVERIFY2(!shown.intersects(listRect.adjusted(0.5, 0.5, -0.5, -0.5)),
                 qPrintable(QStringLiteral("the line %1 lies over the list %2").arg(text(shown), text(listRect))));

        // Escape is sent twice because the open path field takes one before the chooser gets the
        // other.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Escape);
        KLARVIS_TRY_VERIFY(!chooser->property("visible").toBool());
        // Leaving the chooser this way must not store the typed folder.
        QCOMPARE(m_context->settingsStore()->screenshotPath(), stored);
        QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        KLARVIS_TRY_VERIFY(!drawer->property("visible").toBool());
    }

    void chooserOverTheReportKeepsTheKeys_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::newRow("on the report, left of the chooser") << "left";
        QTest::newRow("on the report, below the chooser") << "below";
        QTest::newRow("on the window's corner") << "corner";
    }

    // Clicks beside the screenshot chooser over the bug report leave it the keyboard: Ctrl+L
    // opens its path field, and what is typed goes there.
    void chooserOverTheReportKeepsTheKeys()
    {
        QFETCH(QString, spot);
        // Untyped parameters of a QML function are QVariant to the meta-object system, so the
        // string has to be passed as one for the call to be found.
        QVERIFY(QMetaObject::invokeMethod(m_window, "openBugReport", Q_ARG(QVariant, QStringLiteral("bug"))));
        auto* report = m_window->findChild<QObject*>(QStringLiteral("bugReportDialog"));
        QVERIFY(report);
        KLARVIS_TRY_VERIFY(report->property("opened").toBool());
        auto* reportFrame = report->property("contentItem").value<QQuickItem*>();
        // Climbs from the content to the report's whole box, as chooserFrame does, because the
        // clicked spot is later tested against that box.
        while (reportFrame->parentItem() && !reportFrame->parentItem()->inherits("QQuickOverlay"))
            reportFrame = reportFrame->parentItem();
        // On a low window the button lies below the report's fold: the report is asked directly.
        QQuickItem* button = named(reportFrame, "screenshotButton");
        QVERIFY(button);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        // The button is clicked only when it lies wholly inside the report and the window is
        // higher than 700. On the screens 600 high the method is therefore called directly, as the
        // window is never higher than its screen.
        if (sceneRect(reportFrame).contains(sceneRect(button)) && m_window->height() > 700)
            clickOn(button);
        else
            QVERIFY(QMetaObject::invokeMethod(report, "chooseScreenshot"));

        QQuickItem* list = nullptr;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT((list = chooserList("fileDialogListView")) != nullptr, test::scaledMs(5000));
        QQuickItem* bar = chooserBar(list);
        QVERIFY(bar);
        auto* chooser = bar->property("dialog").value<QObject*>();
        KLARVIS_TRY_VERIFY(chooser->property("opened").toBool());
        QQuickItem* frame = chooserFrame(list);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QRectF box = sceneRect(frame);
        const QRectF reportBox = sceneRect(reportFrame);
        // In a window 600 high the corner spot is (6, 594). The others lie 12 pixels outside the
        // chooser: with its left edge at 200, "left" clicks at x = 188, halfway down.
        const QPointF at = spot == QLatin1String("corner") ? QPointF(6, m_window->height() - 6)
                         : spot == QLatin1String("left")   ? QPointF(box.left() - 12, box.center().y())
                                                           : QPointF(box.center().x(), box.bottom() + 12);
        QVERIFY2(!box.contains(at), qPrintable(QStringLiteral("the chooser %1 covers the spot").arg(text(box))));
        // The corner may lie outside the report, but the other two spots are meant to hit it;
        // where the chooser reaches the report's edge there is nothing of it to click.
        if (spot != QLatin1String("corner") && !reportBox.contains(at))
            QSKIP("the chooser leaves no room of the report on this side");
        for (int i = 0; i < 3; ++i)
            clickAt(at);
        // Checked before the keys are sent, so a chooser closed by the clicks is reported as that
        // and not as a path field that fails to open.
        QVERIFY2(chooser->property("visible").toBool(), "the chooser closed");
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        auto* field = bar->property("textField").value<QQuickItem*>();
        // On failure the message names the class and object name of the item that holds the focus,
        // or "nothing" when none does.
        KLARVIS_TRY_VERIFY2(field->isVisible() && field->hasActiveFocus(),
                            qPrintable(QStringLiteral("the path field does not open; the keys go to %1")
                                           .arg(m_window->activeFocusItem()
                                                    ? QString::fromLatin1(
                                                          m_window->activeFocusItem()->metaObject()->className())
                                                        + QLatin1Char(' ') + m_window->activeFocusItem()->objectName()
                                                    : QStringLiteral("nothing"))));
        // Emptied first, so that the comparison sees only the four typed keys and not a path
        // already in the field.
        field->setProperty("text", QString());
        for (const char c : {'/', 't', 'm', 'p'})
            QTest::keyClick(m_window, c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("/tmp"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Escape);
        KLARVIS_TRY_VERIFY(!chooser->property("visible").toBool());
        // The two Escapes are meant for the path field and the chooser; the report beneath must
        // not react to either.
        QVERIFY2(report->property("opened").toBool(), "the report closed");
        QVERIFY(QMetaObject::invokeMethod(report, "close"));
        KLARVIS_TRY_VERIFY(!report->property("visible").toBool());
    }
};

QTEST_MAIN(TestChooserWindow)

#include "tst_chooser_window.moc"
