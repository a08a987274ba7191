import QtQuick
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/Navigation.js" as Navigation

// The order of the steps of each page change, seen through doubles of the window's page model,
// the collimation controller and the profile store: the camera stops before anything else, the
// working profile is set before the page changes.
TestCase {
    id: testCase
    name: "Navigation"

    property var calls: []

    function record(entry) {
        calls = calls.concat([entry])
    }

    QtObject {
        id: pageModel
        property string page: "home"
        property string openTelescopeId: ""
        property bool withoutProfile: false
        onPageChanged: testCase.record("page=" + page)
        onOpenTelescopeIdChanged: testCase.record("openTelescopeId=" + openTelescopeId)
        onWithoutProfileChanged: testCase.record("withoutProfile=" + withoutProfile)
    }

    QtObject {
        id: camera
        property bool running: false
        function stopCamera() {
            testCase.record("stopCamera")
            running = false
        }
        function setWorkingProfile(profileId) {
            testCase.record("setWorkingProfile(" + profileId + ")")
        }
    }

    QtObject {
        id: profiles
        function setActiveProfile(profileId) {
            testCase.record("setActiveProfile(" + profileId + ")")
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_order_data() {
        const tele = "3f2a1b4c-5d6e-4f70-8a9b-0c1d2e3f4a5b"
        return [
            { tag: "home from collimation without profile, camera running", step: "goHome", running: true,
              from: { page: "collimation", id: "", without: true },
              expected: ["stopCamera", "withoutProfile=false", "page=home"] },
            { tag: "home with the camera stopped", step: "goHome", running: false,
              from: { page: "telescope", id: tele, without: false },
              expected: ["page=home"] },
            { tag: "open a telescope from collimation without profile", step: "openTelescope", running: true,
              from: { page: "collimation", id: "", without: true },
              expected: ["stopCamera", "withoutProfile=false", "openTelescopeId=" + tele,
                         "setActiveProfile(" + tele + ")", "setWorkingProfile(" + tele + ")", "page=telescope"] },
            { tag: "reopen the telescope being collimated", step: "openTelescope", running: true,
              from: { page: "collimation", id: tele, without: false },
              expected: ["stopCamera", "setActiveProfile(" + tele + ")", "setWorkingProfile(" + tele + ")",
                         "page=telescope"] },
            { tag: "start collimating a telescope leaves the camera alone", step: "startCollimation", running: true,
              from: { page: "telescope", id: tele, without: false },
              expected: ["page=collimation"] },
            { tag: "collimate without a telescope, camera running", step: "collimateDirectly", running: true,
              from: { page: "home", id: tele, without: false },
              expected: ["stopCamera", "withoutProfile=true", "openTelescopeId=", "setWorkingProfile()",
                         "page=collimation"] },
            { tag: "collimate without a telescope, camera stopped", step: "collimateDirectly", running: false,
              from: { page: "home", id: "", without: false },
              expected: ["withoutProfile=true", "setWorkingProfile()", "page=collimation"] },
            { tag: "new telescope keeps active and working profile", step: "newTelescope", running: true,
              from: { page: "home", id: tele, without: false },
              expected: ["stopCamera", "openTelescopeId=", "page=telescope"] },
        ]
    }

    function test_order(data) {
        pageModel.page = data.from.page
        pageModel.openTelescopeId = data.from.id
        pageModel.withoutProfile = data.from.without
        camera.running = data.running
        calls = []

        const tele = "3f2a1b4c-5d6e-4f70-8a9b-0c1d2e3f4a5b"
        switch (data.step) {
        case "goHome": Navigation.goHome(pageModel, camera); break
        case "openTelescope": Navigation.openTelescope(pageModel, camera, profiles, tele); break
        case "startCollimation": Navigation.startCollimation(pageModel); break
        case "collimateDirectly": Navigation.collimateDirectly(pageModel, camera); break
        case "newTelescope": Navigation.newTelescope(pageModel, camera); break
        }
        compare(calls, data.expected)
    }
}
