import QtQuick
import QtTest
import KlarVis

// The window of a start whose data folder or lock file cannot be used names the one at fault
// and the reason, as plain text (a folder name may contain markup characters).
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

    function test_namesWhatCannotBeUsed_data() {
        return [
            { tag: "the data folder", lockFile: "", named: "Der Datenordner „/home/<b>erika</b>/.local/share/Orvantis/KlarVis“",
              advice: "Einstellungen und Profile können dort nicht gespeichert werden." },
            // Addressed as "du", as the rest of the interface.
            { tag: "the lock file", lockFile: "/home/<b>erika</b>/.local/share/Orvantis/KlarVis/klarvis.lock",
              named: "Die Sperrdatei „/home/<b>erika</b>/.local/share/Orvantis/KlarVis/klarvis.lock“",
              advice: "entferne sie, während KlarVis nicht läuft." },
        ]
    }

    function test_namesWhatCannotBeUsed(data) {
        const window = createTemporaryObject(windowComponent, null, { lockFile: data.lockFile })
        verify(window)
        verify(window.visible)
        const message = findMessage(window.contentItem)
        verify(message)
        verify(message.text.indexOf(data.named) >= 0, message.text)
        verify(message.text.indexOf("Read-only file system") >= 0)
        verify(message.text.indexOf(data.advice) >= 0, message.text)
        compare(message.textFormat, Text.PlainText)
    }
}
