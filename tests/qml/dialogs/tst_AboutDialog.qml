import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// The about dialog: build facts from AppInfo, the way to the notes and the legal viewer above it.
TestCase {
    id: testCase
    name: "AboutDialog"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    Component {
        id: sceneComponent
        Item {
            property alias about: about
            property var events: []
            width: 1000
            height: 700
            // The main window stacks the dialog at 23; the viewer must still come out on top.
            AboutDialog {
                id: about
                z: 23
                onAboutToHide: events = events.concat(["hide"])
                onOpenWhatsNew: events = events.concat(["whatsNew"])
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function openAbout() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.about.open()
        tryCompare(scene.about, "opened", true)
        return scene
    }

    function footerButton(about, name) {
        return findChild(about.footer, name)
    }

    function test_showsTheBuildFromAppInfo() {
        const about = openAbout().about
        compare(findChild(about.contentItem, "versionValue").text, AppInfo.appVersion)
        compare(findChild(about.contentItem, "commitValue").text, AppInfo.appCommitSha)
        compare(findChild(about.contentItem, "buildValue").text, AppInfo.appBuildTime)
        verify(AppInfo.appVersion.length > 0)
        verify(/^[0-9a-f]{7}$/.test(AppInfo.appCommitSha), AppInfo.appCommitSha)
        verify(/Z$/.test(AppInfo.appBuildTime), AppInfo.appBuildTime)
        compare(about.width, 640)
    }

    function test_logoIsTintedAtItsHeight() {
        const about = openAbout().about
        const image = findChild(about.header, "logoImage")
        const effect = findChild(about.header, "logoEffect")
        tryCompare(image, "status", Image.Ready)
        verify(!image.visible)
        verify(effect.visible)
        compare(effect.height, 36)
        // The product name follows the logo at the row's spacing.
        const column = effect.parent.children[1]
        compare(column.x, effect.x + effect.width + 12)
        compare(effect.colorization, 1.0)
        compare(effect.colorizationColor, Theme.logoColor)
    }

    function test_whatsNewClosesFirst() {
        const scene = openAbout()
        mouseClick(footerButton(scene.about, "whatsNewButton"))
        compare(scene.events, ["hide", "whatsNew"])
        tryCompare(scene.about, "visible", false)
    }

    function test_legalButtonsShareOneViewer() {
        const about = openAbout().about
        const viewer = about.legalViewer
        mouseClick(footerButton(about, "eulaButton"))
        tryCompare(viewer, "opened", true)
        compare(viewer.kind, "eula")
        verify(about.opened)
        viewer.close()
        tryCompare(viewer, "visible", false)
        verify(about.opened)
        mouseClick(footerButton(about, "privacyButton"))
        tryCompare(viewer, "opened", true)
        compare(viewer.kind, "privacy")
        verify(about.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(viewer, "visible", false)
        verify(about.opened)
    }

    // The viewer is a popup of the overlay, not of the dialog: only its z puts it above. The
    // dialog's header band is opaque and lies where the viewer opens, so it shows through only
    // when the viewer is beneath. (Item.childAt of Qt 6.4 ignores z and cannot tell.)
    function test_viewerLiesAboveTheDialog() {
        const about = openAbout().about
        const viewer = about.legalViewer
        const p = about.header.mapToItem(testCase, about.header.width - 30, about.header.height / 2)
        const bandPixel = String(grabImage(testCase).pixel(p.x, p.y))
        compare(bandPixel, String(Theme.settingsHeaderBg))

        mouseClick(footerButton(about, "eulaButton"))
        tryCompare(viewer, "opened", true)
        compare(viewer.parent, Overlay.overlay)
        const viewerItem = viewer.background.parent
        verify(viewerItem.contains(viewerItem.mapFromItem(testCase, p.x, p.y)), "the viewer covers the point")
        verify(String(grabImage(testCase).pixel(p.x, p.y)) !== bandPixel)
    }

    function test_closing_data() {
        return [
            { tag: "escape", how: "escape", closes: true },
            { tag: "press outside", how: "outside", closes: true },
            { tag: "close button", how: "closeButton", closes: true },
            { tag: "press on the header", how: "header", closes: false },
            { tag: "press on the content", how: "content", closes: false },
        ]
    }

    function test_closing(data) {
        const about = openAbout().about
        if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.how === "outside")
            mouseClick(testCase, 10, 10)
        else if (data.how === "closeButton")
            mouseClick(footerButton(about, "closeButton"))
        else if (data.how === "header")
            mouseClick(about.header)
        else
            mouseClick(about.contentItem)
        if (data.closes) {
            tryCompare(about, "visible", false)
        } else {
            wait(100)
            verify(about.opened)
        }
    }
}
