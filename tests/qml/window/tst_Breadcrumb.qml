import QtQuick
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/BreadcrumbRules.js" as BreadcrumbRules
import "../TestHelpers.js" as Helpers

// Which breadcrumb items show, how the name reads and when it leads back to the sheet.
TestCase {
    id: testCase
    name: "Breadcrumb"
    when: windowShown
    width: 800
    height: 100
    visible: true

    Component {
        id: breadcrumbComponent
        Breadcrumb {}
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_name_data() {
        const tele = "3f2a1b4c-5d6e-4f70-8a9b-0c1d2e3f4a5b"
        return [
            { tag: "without profile wins over an active telescope", without: true, page: "collimation",
              id: "", active: "Newton 200", expected: "Ohne Profil" },
            { tag: "new telescope", without: false, page: "telescope", id: "", active: "Newton 200",
              expected: "Neues Teleskop" },
            { tag: "telescope sheet", without: false, page: "telescope", id: tele, active: "Newton 200",
              expected: "Newton 200" },
            { tag: "collimation of a telescope", without: false, page: "collimation", id: tele,
              active: "Newton 200", expected: "Newton 200" },
            { tag: "no active telescope", without: false, page: "collimation", id: tele, active: "",
              expected: "" },
        ]
    }

    function test_name(data) {
        compare(BreadcrumbRules.name(data.without, data.page, data.id, data.active), data.expected)
    }

    function test_items_data() {
        return [
            { tag: "telescope sheet", page: "telescope", without: false, name: "Newton 200",
              arrows: [true, false], step: false, bold: true, tappable: false },
            { tag: "new telescope", page: "telescope", without: false, name: "Neues Teleskop",
              arrows: [true, false], step: false, bold: true, tappable: false },
            { tag: "collimation of a telescope", page: "collimation", without: false, name: "Newton 200",
              arrows: [true, true], step: true, bold: false, tappable: true },
            { tag: "collimation without profile", page: "collimation", without: true, name: "Ohne Profil",
              arrows: [true, true], step: true, bold: false, tappable: false },
            { tag: "collimation with an empty name", page: "collimation", without: false, name: "",
              arrows: [false, true], step: true, bold: false, tappable: false },
        ]
    }

    function test_items(data) {
        const crumb = createTemporaryObject(breadcrumbComponent, testCase,
                                            { page: data.page, withoutProfile: data.without, name: data.name })
        verify(crumb)
        const overviewSpy = createTemporaryObject(spyComponent, testCase, { target: crumb, signalName: "overviewTapped" })
        const nameSpy = createTemporaryObject(spyComponent, testCase, { target: crumb, signalName: "nameTapped" })

        const nameItem = Helpers.part(testCase, crumb, "nameItem")
        compare(Helpers.part(testCase, crumb, "firstArrow").visible, data.arrows[0])
        compare(nameItem.visible, data.name !== "")
        compare(Helpers.part(testCase, crumb, "secondArrow").visible, data.arrows[1])
        compare(Helpers.part(testCase, crumb, "currentStep").visible, data.step)
        compare(nameItem.font.bold, data.bold)

        if (nameItem.visible) {
            mouseClick(nameItem)
            compare(nameSpy.count, data.tappable ? 1 : 0)
        }
        mouseClick(Helpers.part(testCase, crumb, "overviewLink"))
        compare(overviewSpy.count, 1)
    }

    function test_longNameIsCut() {
        const longName = "Ein sehr langer Teleskopname, der deutlich breiter als dreihundert Pixel ausfällt"
        const crumb = createTemporaryObject(breadcrumbComponent, testCase,
                                            { page: "telescope", withoutProfile: false, name: longName })
        const nameItem = Helpers.part(testCase, crumb, "nameItem")
        compare(nameItem.width, 300)
        verify(nameItem.truncated)
    }

    // A crumb laid out under a resting pointer (a page change, a language switch) does not light
    // until the pointer moves on it; leaving takes the light away.
    function test_restingPointerLightsNoCrumb_data() {
        return [
            { tag: "overview", part: "overviewLink" },
            { tag: "telescope name", part: "nameItem" },
        ]
    }

    function test_restingPointerLightsNoCrumb(data) {
        const props = { page: "collimation", withoutProfile: false, name: "Newton 200" }
        const probe = createTemporaryObject(breadcrumbComponent, testCase, props)
        const place = Helpers.part(testCase, probe, data.part)
        const spot = place.mapToItem(testCase, place.width / 2, place.height / 2)
        probe.destroy()
        wait(50)
        mouseMove(testCase, spot.x - 1, spot.y)
        mouseMove(testCase, spot.x, spot.y)
        const crumb = createTemporaryObject(breadcrumbComponent, testCase, props)
        const part = Helpers.part(testCase, crumb, data.part)
        verify(part.contains(part.mapFromItem(testCase, spot.x, spot.y)), "the crumb is not under the pointer")
        wait(250)
        verify(Qt.colorEqual(part.color, Theme.textSecondary), "lit under the resting pointer: " + part.color)
        mouseMove(testCase, spot.x + 1, spot.y)
        tryVerify(() => Qt.colorEqual(part.color, Theme.text))
        mouseMove(testCase, 790, 90)
        tryVerify(() => Qt.colorEqual(part.color, Theme.textSecondary))
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
