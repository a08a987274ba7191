import QtQuick
import QtTest
import KlarVis

// The guide sector against the real controller: direction and colour per guide position and
// alignment, visibility, and the same mapping as the overlay when the camera delivers another
// frame size than requested.
TestCase {
    id: testCase
    name: "CalibrationSector"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    property var saved: ({})

    Component {
        id: sectorComponent
        Item {
            property alias sector: sector
            property alias overlay: overlay
            property rect src: Qt.rect(0, 0, 1600, 1200)
            property rect dst: Qt.rect(200, 0, 1200, 900)
            width: testCase.width
            height: testCase.height

            OverlayCanvas {
                id: overlay
                anchors.fill: parent
                ovlSrc: parent.src
                ovlDst: parent.dst
                running: true
            }
            CalibrationSector {
                id: sector
                sourceRect: parent.src
                destRect: parent.dst
                displayRect: Qt.rect(200, 0, 1200, 900)
                running: true
            }
        }
    }

    function initTestCase() {
        for (const k of ["resolutionX", "resolutionY", "centerX", "centerY", "offsetEnabled"])
            saved[k] = Collimation[k]
    }

    function cleanupTestCase() {
        for (const k in saved)
            Collimation[k] = saved[k]
    }

    function init() {
        failOnWarning(/.*/)
        Collimation.resolutionX = 1600
        Collimation.resolutionY = 1200
        Collimation.centerX = 900
        Collimation.centerY = 560
        Collimation.offsetEnabled = false
        Collimation.startCalibration()
    }

    function cleanup() {
        Collimation.cancelCalibration()
        Collimation.controller.blobSectorAlignmentChanged(0)
        Collimation.controller.guideIndexChanged(0, 4)
    }

    function direction(s) {
        const mx = (s.edge1X + s.edge2X) / 2 - s.sectorCx
        const my = (s.edge1Y + s.edge2Y) / 2 - s.sectorCy
        return Math.atan2(my, mx) * 180 / Math.PI
    }

    function test_directionAndColour_data() {
        return [
            { tag: "4 positions, first: up right, red", index: 0, total: 4, alignment: 0, dir: -45, hue: 0 },
            { tag: "4 positions, second: up left, orange", index: 1, total: 4, alignment: 0.25, dir: -135, hue: 30 },
            { tag: "4 positions, fourth: down right, green", index: 3, total: 4, alignment: 1, dir: 45, hue: 120 },
            { tag: "3 positions, second: left and a little up", index: 1, total: 3, alignment: 0.5, dir: -165, hue: 60 },
            { tag: "3 positions, third: down and a little right", index: 2, total: 3, alignment: 0, dir: 75, hue: 0 },
        ]
    }

    function test_directionAndColour(data) {
        const scene = createTemporaryObject(sectorComponent, testCase)
        const s = scene.sector
        Collimation.controller.guideIndexChanged(data.index, data.total)
        Collimation.controller.blobSectorAlignmentChanged(data.alignment)
        verify(s.visible)
        fuzzyCompare(direction(s), data.dir, 1e-6)
        fuzzyCompare(s.sectorColor.hslHue * 360, data.hue, 0.5)
        fuzzyCompare(s.sectorColor.hslSaturation, 0.85, 0.01)
        fuzzyCompare(s.sectorColor.hslLightness, 0.5, 0.01)
        // The apex is where the overlay draws the effective centre; the sector is cut to the picture.
        fuzzyCompare(s.x + s.sectorCx, scene.overlay.ovlScx, 1e-6)
        fuzzyCompare(s.y + s.sectorCy, scene.overlay.ovlScy, 1e-6)
        compare(Qt.rect(s.x, s.y, s.width, s.height), Qt.rect(200, 0, 1200, 900))
        verify(s.clip)
    }

    function test_visibility() {
        const s = createTemporaryObject(sectorComponent, testCase).sector
        Collimation.controller.guideIndexChanged(3, 4)
        verify(s.visible)
        Collimation.controller.guideIndexChanged(4, 4)
        verify(!s.visible, "hidden after the last position")
        Collimation.controller.guideIndexChanged(0, 0)
        verify(!s.visible, "no positions")
        Collimation.controller.guideIndexChanged(0, 4)
        verify(s.visible)
        Collimation.cancelCalibration()
        verify(!s.visible)
        Collimation.startCalibration()
        s.running = false
        verify(!s.visible)
    }

    function test_otherFrameSizeThanRequested() {
        // The camera delivers 800 × 600 for a requested 1600 × 1200: the picture shows the frame,
        // and sector and overlay both map through its rectangles.
        const scene = createTemporaryObject(sectorComponent, testCase)
        scene.src = Qt.rect(0, 0, 800, 600)
        Collimation.centerX = 400
        Collimation.centerY = 300
        const s = scene.sector
        fuzzyCompare(s.x + s.sectorCx, scene.overlay.ovlScx, 1e-6)
        fuzzyCompare(s.y + s.sectorCy, scene.overlay.ovlScy, 1e-6)
        fuzzyCompare(scene.overlay.ovlScx, 800, 1e-6)
        fuzzyCompare(scene.overlay.ovlScy, 450, 1e-6)
    }

    function test_beforeTheFirstFrame() {
        // No frame yet: the configured resolution's height fill stands in.
        const scene = createTemporaryObject(sectorComponent, testCase)
        scene.src = Qt.rect(0, 0, -1, -1)
        scene.dst = Qt.rect(0, 0, 1600, 900)
        const s = scene.sector
        verify(s.visible)
        compare(Qt.rect(s.x, s.y, s.width, s.height), Qt.rect(200, 0, 1200, 900))
        fuzzyCompare(s.x + s.sectorCx, 200 + 900 * 0.75, 1e-6)
        fuzzyCompare(s.y + s.sectorCy, 560 * 0.75, 1e-6)
    }
}
