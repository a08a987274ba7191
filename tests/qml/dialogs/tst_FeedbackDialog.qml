import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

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
        tryVerify(() => !Support.bugReportPending, 5000)
        wait(50)
        Support.clearBugReportState()
        Settings.showTooltips = true
        supportServer.detach()
    }

    function sameColor(actual, expected) {
        verify(Qt.colorEqual(actual, expected), actual + " is not " + expected)
    }

    function part(dialog, name) {
        const found = findChild(dialog.contentItem, name) ?? findChild(dialog.footer, name)
        verify(found, name)
        return found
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
        }, 5000)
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
        const star = part(dialog, "star" + data.star)
        compare(findChild(star, "starTip").text, data.name)
        verify(!part(dialog, "ratingCaption").visible)
        mouseClick(star)
        compare(dialog.rating, data.star)
        compare(part(dialog, "ratingCaption").text, data.caption)
        verify(part(dialog, "ratingCaption").visible)
        for (let n = 1; n <= 5; ++n) {
            const icon = part(dialog, "star" + n).icon
            compare(String(icon.source).endsWith(n <= data.star ? "icon_star_filled.svg" : "icon_star.svg"), true)
            sameColor(icon.color, n <= data.star ? dialog.starColor : Theme.textMuted)
        }
    }

    function test_secondClickKeepsTheRating() {
        const dialog = openDialog()
        mouseClick(part(dialog, "star4"))
        mouseClick(part(dialog, "star2"))
        mouseClick(part(dialog, "star2"))
        compare(dialog.rating, 2)
        compare(part(dialog, "ratingCaption").text, "Danke fürs ehrliche Feedback.")
    }

    function test_tooltipFollowsTheSetting_data() {
        return [{ tag: "on", show: true }, { tag: "off", show: false }]
    }

    function test_tooltipFollowsTheSetting(data) {
        Settings.showTooltips = data.show
        const dialog = openDialog()
        const star = part(dialog, "star3")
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
        mouseClick(part(dialog, "star5"))
        part(dialog, "commentArea").text = data.comment
        compare(part(dialog, "commentCounter").text, data.counter)
        sameColor(part(dialog, "commentCounter").color, data.red ? dialog.errorColor : Theme.textMuted)
        compare(part(dialog, "sendButton").enabled, data.enabled)
    }

    function test_noRatingNoSend() {
        const dialog = openDialog()
        part(dialog, "commentArea").text = "Schön"
        verify(!part(dialog, "sendButton").enabled)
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
        mouseClick(part(dialog, "star3"))
        part(dialog, "commentArea").text = data.comment
        mouseClick(part(dialog, "sendButton"))
        verify(part(dialog, "busyIndicator").visible)
        verify(!part(dialog, "star1").enabled)
        verify(!part(dialog, "commentArea").enabled)
        compare(part(dialog, "closeButton").text, "Abbrechen")
        const json = feedbackRequest()
        compare(json.rating, 3)
        compare(json.comment, data.sent)
        tryCompare(Support, "bugReportSuccess", true)
        verify(part(dialog, "successLabel").visible)
        compare(part(dialog, "closeButton").text, "Schließen")
        verify(!part(dialog, "sendButton").visible)
        compare(findChild(dialog, "successCloseTimer").interval, 1800)
        tryCompare(dialog, "visible", false, 4000)
        compare(dialog.rating, 3, "closing keeps the rating until the next opening")
    }

    function test_failureUnlocksTheForm() {
        supportServer.reply(429, "{}")
        const dialog = openDialog()
        mouseClick(part(dialog, "star2"))
        part(dialog, "commentArea").text = "Zu langsam"
        mouseClick(part(dialog, "sendButton"))
        tryCompare(Support, "bugReportPending", false, 5000)
        verify(part(dialog, "errorLabel").visible)
        compare(part(dialog, "errorLabel").text, Support.bugReportError)
        verify(Support.bugReportError.length > 0)
        verify(part(dialog, "star2").enabled)
        verify(part(dialog, "commentArea").enabled)
        verify(part(dialog, "sendButton").enabled)
        compare(dialog.rating, 2)
        compare(part(dialog, "commentArea").text, "Zu langsam")

        supportServer.reply(200, "{\"success\":true,\"feedbackId\":\"R2\"}")
        mouseClick(part(dialog, "sendButton"))
        tryCompare(Support, "bugReportSuccess", true)
        verify(!part(dialog, "errorLabel").visible)
    }

    function test_openingResets() {
        const dialog = openDialog()
        mouseClick(part(dialog, "star5"))
        part(dialog, "commentArea").text = "Alt"
        mouseClick(part(dialog, "sendButton"))
        tryCompare(Support, "bugReportSuccess", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.rating, 0)
        compare(part(dialog, "commentArea").text, "")
        compare(part(dialog, "commentCounter").text, "0 / 4000")
        verify(!part(dialog, "ratingCaption").visible)
        verify(!part(dialog, "successLabel").visible)
        verify(!part(dialog, "sendButton").enabled)
        compare(part(dialog, "closeButton").text, "Abbrechen")
        verify(!part(dialog, "commentArea").activeFocus)
        wait(2000)
        verify(dialog.visible, "the earlier success does not close the new opening")
    }

    function test_escapeWhileSendingClosesAndTheReplyStillArrives() {
        supportServer.reply(200, "{\"success\":true,\"feedbackId\":\"R3\"}", 400)
        const dialog = openDialog()
        mouseClick(part(dialog, "star1"))
        mouseClick(part(dialog, "sendButton"))
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(!Support.bugReportPending)
        feedbackRequest()
        wait(600)
        verify(!Support.bugReportSuccess, "the cleared form is not marked sent")
    }

    function test_commentBorderFollowsFocus() {
        const dialog = openDialog()
        const area = part(dialog, "commentArea")
        sameColor(area.background.border.color, Theme.separatorLine)
        compare(area.background.border.width, 1)
        area.forceActiveFocus()
        sameColor(area.background.border.color, dialog.accentColor)
        compare(area.background.border.width, 2)
    }
}
