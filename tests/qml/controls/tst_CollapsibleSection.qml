import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

TestCase {
    id: testCase
    name: "CollapsibleSection"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: sectionComponent
        CollapsibleSection {
            id: section
            property alias headerSwitch: headerSwitch
            property alias contentButton: contentButton
            width: 300
            title: "Kreis 1"
            headerRight: [
                Switch {
                    id: headerSwitch
                }
            ]
            Button {
                id: contentButton
                Layout.preferredHeight: 60
                text: "Inhalt"
            }
        }
    }

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    function createSection(properties) {
        const section = createTemporaryObject(sectionComponent, testCase, properties)
        verify(section)
        return section
    }

    function stored(key) {
        // Undefined when the settings hold nothing for the key.
        const a = Settings.sectionCollapsed(key, false)
        const b = Settings.sectionCollapsed(key, true)
        return a === b ? a : undefined
    }

    function test_initialState_data() {
        return [
            { tag: "no key, default open", key: "", store: undefined, defaultCollapsed: false, expanded: true },
            { tag: "no key, default folded", key: "", store: undefined, defaultCollapsed: true, expanded: false },
            { tag: "unknown key yields default", key: "init.unknown", store: undefined, defaultCollapsed: true, expanded: false },
            { tag: "stored folded overrides default", key: "init.folded", store: true, defaultCollapsed: false, expanded: false },
            { tag: "stored open overrides default", key: "init.open", store: false, defaultCollapsed: true, expanded: true }
        ]
    }

    function test_initialState(data) {
        if (data.store !== undefined)
            Settings.setSectionCollapsed(data.key, data.store)
        const section = createSection({ persistKey: data.key, defaultCollapsed: data.defaultCollapsed })
        compare(section.expanded, data.expanded)
        const box = Helpers.part(testCase, section, "contentBox")
        const chevron = Helpers.part(testCase, section, "chevron")
        // Created folded: already hidden, no fold animation at creation.
        compare(box.visible, data.expanded)
        const header = Helpers.part(testCase, section, "header")
        const headerBottom = header.y + header.height
        tryCompare(section, "implicitHeight", data.expanded
                   ? headerBottom + section.spacing + section.contentButton.height
                   : headerBottom)
        compare(chevron.rotation, data.expanded ? 0 : -90)
        verify(Qt.colorEqual(chevron.icon.color, data.expanded ? Theme.text : Theme.textMuted))
    }

    function test_foldAndUnfold() {
        const section = createSection({})
        const box = Helpers.part(testCase, section, "contentBox")
        // The layout takes its size when it runs, after the change that asks for it.
        waitForItemPolished(section)
        const openHeight = section.implicitHeight
        mouseClick(Helpers.part(testCase, section, "titleLabel"))
        verify(!section.expanded)
        tryCompare(box, "visible", false)
        tryCompare(Helpers.part(testCase, section, "chevron"), "rotation", -90)
        tryCompare(section, "implicitHeight", openHeight - section.contentButton.height - section.spacing)
        compare(Helpers.part(testCase, section, "contentColumn").height, section.contentButton.height,
                "the content keeps its height while folded")
        mouseClick(Helpers.part(testCase, section, "chevron"))
        verify(section.expanded)
        // The folded box keeps its last height while hidden: it shows again as it starts to open.
        tryCompare(box, "visible", true)
        tryCompare(box, "height", section.contentButton.height)
        tryCompare(section, "implicitHeight", openHeight)
        tryCompare(Helpers.part(testCase, section, "chevron"), "rotation", 0)
    }

    function test_togglesWriteSettings() {
        const key = "write.twice"
        const section = createSection({ persistKey: key })
        compare(stored(key), undefined, "creating a section stores nothing")
        mouseClick(Helpers.part(testCase, section, "titleLabel"))
        compare(stored(key), true)
        mouseClick(Helpers.part(testCase, section, "chevron"))
        compare(stored(key), false)
    }

    function test_emptyKeyNeverStores() {
        const section = createSection({ persistKey: "", defaultCollapsed: false })
        section.toggle()
        section.toggle()
        section.toggle()
        compare(stored(""), undefined)
        const other = createSection({ persistKey: "" })
        verify(other.expanded, "a new instance starts from its default again")
    }

    function test_sameKeyReadOnceEach() {
        const key = "shared.key"
        const first = createSection({ persistKey: key })
        const second = createSection({ persistKey: key })
        first.toggle()
        verify(!first.expanded)
        verify(second.expanded, "toggling one does not change the other")
        const third = createSection({ persistKey: key })
        verify(!third.expanded, "a later instance reads the stored state")
    }

    function test_headerControlDoesNotFold() {
        const section = createSection({ persistKey: "header.switch" })
        mouseClick(section.headerSwitch)
        verify(section.headerSwitch.checked)
        verify(section.expanded)
        compare(stored("header.switch"), undefined)
    }

    function test_disabledContentStillFolds() {
        const section = createSection({ contentEnabled: false })
        verify(!section.contentButton.enabled)
        verify(section.headerSwitch.enabled)
        mouseClick(section.headerSwitch)
        verify(section.headerSwitch.checked)
        mouseClick(Helpers.part(testCase, section, "titleLabel"))
        verify(!section.expanded)
        mouseClick(Helpers.part(testCase, section, "chevron"))
        verify(section.expanded)
        section.contentEnabled = true
        verify(section.contentButton.enabled)
    }

    function test_separatorGeometry_data() {
        return [
            { tag: "with separator", separator: true, topPadding: 8, headerY: 8 + 1 + 4 + 8 },
            { tag: "without separator", separator: false, topPadding: 8, headerY: 8 },
            { tag: "without separator, no padding", separator: false, topPadding: 0, headerY: 0 }
        ]
    }

    function test_separatorGeometry(data) {
        const section = createSection({ separator: data.separator, topPadding: data.topPadding })
        const divider = Helpers.part(testCase, section, "divider")
        compare(divider.visible, data.separator)
        if (data.separator) {
            compare(divider.y, 8)
            compare(divider.height, 1)
            verify(Qt.colorEqual(divider.color, Theme.dividerMid))
        }
        compare(Helpers.part(testCase, section, "header").y, data.headerY)
        compare(Helpers.part(testCase, section, "chevron").width, 24)
    }
}
