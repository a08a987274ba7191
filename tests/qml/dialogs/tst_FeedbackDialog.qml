import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The feedback dialog against the real Support and a local support service: stars and their
// texts, the comment's limit, what the service receives, the opening reset and the results.
TestCase {
    id: testCase
    name: "FeedbackDialog"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    Component {
        id: dialogComponent
        FeedbackDialog {}
    }

    function init() {
        failOnWarning(/.*/)
        verify(supportServer.attach(1000))
    }

    function cleanup() {
        tryVerify(() => !Support.bugReportPending, 5000 * testTimeoutFactor)
        wait(50)
        Support.clearBugReportState()
        Settings.showTooltips = true
        supportServer.detach()
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function feedbackRequest() {
        tryVerify(() => {
            for (let i = 0; i < supportServer.requestCount; ++i) {
                if (supportServer.request(i).path === "/api/license/feedback")
                    return true
            }
            return false
        }, 5000 * testTimeoutFactor)
        for (let i = 0; i < supportServer.requestCount; ++i) {
            const request = supportServer.request(i)
            if (request.path === "/api/license/feedback")
                return request.json
        }
        return null
    }

    function test_starTexts_data() {
        return [
            { tag: "1", star: 1, name: "Sehr unzufrieden", caption: "Schade — was können wir besser machen?" },
            { tag: "2", star: 2, name: "Unzufrieden", caption: "Danke fürs ehrliche Feedback." },
            { tag: "3", star: 3, name: "OK", caption: "OK — wo siehst du Luft nach oben?" },
            { tag: "4", star: 4, name: "Gut", caption: "Schön zu hören!" },
            { tag: "5", star: 5, name: "Begeistert", caption: "Wow — danke!" },
        ]
    }

    function test_starTexts(data) {
        const dialog = openDialog()
        const star = Helpers.dialogPart(testCase, dialog, "star" + data.star)
        compare(findChild(star, "starTip").text, data.name)
        verify(!Helpers.dialogPart(testCase, dialog, "ratingCaption").visible)
        mouseClick(star)
        compare(dialog.rating, data.star)
        compare(Helpers.dialogPart(testCase, dialog, "ratingCaption").text, data.caption)
        verify(Helpers.dialogPart(testCase, dialog, "ratingCaption").visible)
        for (let n = 1; n <= 5; ++n) {
            const icon = Helpers.dialogPart(testCase, dialog, "star" + n).icon
            compare(String(icon.source).endsWith(n <= data.star ? "icon_star_filled.svg" : "icon_star.svg"), true)
            Helpers.sameColor(testCase, icon.color, n <= data.star ? dialog.starColor : Theme.textMuted)
        }
    }

    function test_secondClickKeepsTheRating() {
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star4"))
        mouseClick(Helpers.dialogPart(testCase, dialog, "star2"))
        mouseClick(Helpers.dialogPart(testCase, dialog, "star2"))
        compare(dialog.rating, 2)
        compare(Helpers.dialogPart(testCase, dialog, "ratingCaption").text, "Danke fürs ehrliche Feedback.")
    }

    function test_tooltipFollowsTheSetting_data() {
        return [{ tag: "on", show: true }, { tag: "off", show: false }]
    }

    function test_tooltipFollowsTheSetting(data) {
        Settings.showTooltips = data.show
        const dialog = openDialog()
        const star = Helpers.dialogPart(testCase, dialog, "star3")
        mouseMove(star, star.width / 2 - 1, star.height / 2)
        mouseMove(star)
        tryCompare(star, "hovered", true)
        tryCompare(findChild(star, "starTip"), "visible", data.show)
    }

    function test_commentLimit_data() {
        return [
            { tag: "empty", comment: "", counter: "0 / 4000", red: false, enabled: true },
            { tag: "exactly 4000", comment: "c".repeat(4000), counter: "4000 / 4000", red: false, enabled: true },
            { tag: "4001", comment: "c".repeat(4001), counter: "4001 / 4000", red: true, enabled: false },
            { tag: "4000 and a trailing blank", comment: "c".repeat(4000) + " ", counter: "4001 / 4000", red: true,
              enabled: false },
            { tag: "line breaks count one", comment: "a\nb", counter: "3 / 4000", red: false, enabled: true },
        ]
    }

    function test_commentLimit(data) {
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star5"))
        Helpers.dialogPart(testCase, dialog, "commentArea").text = data.comment
        compare(Helpers.dialogPart(testCase, dialog, "commentCounter").text, data.counter)
        Helpers.sameColor(testCase, Helpers.dialogPart(testCase, dialog, "commentCounter").color,
                          data.red ? dialog.errorColor : Theme.textMuted)
        compare(Helpers.dialogPart(testCase, dialog, "sendButton").enabled, data.enabled)
    }

    function test_noRatingNoSend() {
        const dialog = openDialog()
        Helpers.dialogPart(testCase, dialog, "commentArea").text = "Schön"
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
    }

    function test_sendsRatingAndTrimmedComment_data() {
        return [
            { tag: "comment", comment: "  Sehr hilfreich!\n", sent: "Sehr hilfreich!" },
            { tag: "blanks only", comment: "   ", sent: undefined },
            { tag: "no comment", comment: "", sent: undefined },
        ]
    }

    function test_sendsRatingAndTrimmedComment(data) {
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star3"))
        Helpers.dialogPart(testCase, dialog, "commentArea").text = data.comment
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        verify(Helpers.dialogPart(testCase, dialog, "busyIndicator").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "star1").enabled)
        verify(!Helpers.dialogPart(testCase, dialog, "commentArea").enabled)
        compare(Helpers.dialogPart(testCase, dialog, "closeButton").text, "Abbrechen")
        const json = feedbackRequest()
        compare(json.rating, 3)
        compare(json.comment, data.sent)
        tryCompare(Support, "bugReportSuccess", true)
        verify(Helpers.dialogPart(testCase, dialog, "successLabel").visible)
        compare(Helpers.dialogPart(testCase, dialog, "closeButton").text, "Schließen")
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").visible)
        compare(findChild(dialog, "successCloseTimer").interval, 1800)
        tryCompare(dialog, "visible", false, 4000 * testTimeoutFactor)
        compare(dialog.rating, 3, "closing keeps the rating until the next opening")
    }

    function test_failureUnlocksTheForm() {
        supportServer.reply(429, "{}")
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star2"))
        Helpers.dialogPart(testCase, dialog, "commentArea").text = "Zu langsam"
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportPending", false, 5000 * testTimeoutFactor)
        verify(Helpers.dialogPart(testCase, dialog, "errorLabel").visible)
        compare(Helpers.dialogPart(testCase, dialog, "errorLabel").text, Support.bugReportError)
        verify(Support.bugReportError.length > 0)
        verify(Helpers.dialogPart(testCase, dialog, "star2").enabled)
        verify(Helpers.dialogPart(testCase, dialog, "commentArea").enabled)
        verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
        compare(dialog.rating, 2)
        compare(Helpers.dialogPart(testCase, dialog, "commentArea").text, "Zu langsam")

        supportServer.reply(200, "{\"success\":true,\"feedbackId\":\"R2\"}")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportSuccess", true)
        verify(!Helpers.dialogPart(testCase, dialog, "errorLabel").visible)
    }

    function test_openingResets() {
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star5"))
        Helpers.dialogPart(testCase, dialog, "commentArea").text = "Alt"
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportSuccess", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.rating, 0)
        compare(Helpers.dialogPart(testCase, dialog, "commentArea").text, "")
        compare(Helpers.dialogPart(testCase, dialog, "commentCounter").text, "0 / 4000")
        verify(!Helpers.dialogPart(testCase, dialog, "ratingCaption").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "successLabel").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
        compare(Helpers.dialogPart(testCase, dialog, "closeButton").text, "Abbrechen")
        verify(!Helpers.dialogPart(testCase, dialog, "commentArea").activeFocus)
        wait(2000)
        verify(dialog.visible, "the earlier success does not close the new opening")
    }

    function test_escapeWhileSendingClosesAndTheReplyStillArrives() {
        supportServer.reply(200, "{\"success\":true,\"feedbackId\":\"R3\"}", 400)
        const dialog = openDialog()
        mouseClick(Helpers.dialogPart(testCase, dialog, "star1"))
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(!Support.bugReportPending)
        feedbackRequest()
        wait(600)
        verify(!Support.bugReportSuccess, "the cleared form is not marked sent")
    }

    function test_commentBorderFollowsFocus() {
        const dialog = openDialog()
        const area = Helpers.dialogPart(testCase, dialog, "commentArea")
        Helpers.sameColor(testCase, area.background.border.color, Theme.separatorLine)
        compare(area.background.border.width, 1)
        area.forceActiveFocus()
        Helpers.sameColor(testCase, area.background.border.color, dialog.accentColor)
        compare(area.background.border.width, 2)
    }
}
