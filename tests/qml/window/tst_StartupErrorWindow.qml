import QtQuick
import QtTest
import KlarVis

// The window of a start whose data folder cannot be used names the folder and the reason, as
// plain text (a folder name may contain markup characters).
TestCase {
    id: testCase
    name: "StartupErrorWindow"
    when: windowShown

    Component {
        id: windowComponent
        StartupErrorWindow {
            folder: "/home/<b>erika</b>/.local/share/Orvantis/KlarVis"
            reason: "Read-only file system"
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function findMessage(item) {
        if (item.objectName === "messageText")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findMessage(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function test_namesFolderAndReason() {
        const window = createTemporaryObject(windowComponent, null)
        verify(window)
        verify(window.visible)
        const message = findMessage(window.contentItem)
        verify(message)
        verify(message.text.indexOf("/home/<b>erika</b>/.local/share/Orvantis/KlarVis") >= 0)
        verify(message.text.indexOf("Read-only file system") >= 0)
        compare(message.textFormat, Text.PlainText)
    }
}
