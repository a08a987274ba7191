import QtQuick
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/FileUrl.js" as FileUrl

// The crop maths of the cropped photo on photos drawn at test time, and a phone photo whose
// orientation tag turns it upright, against the real profile store.
TestCase {
    id: testCase
    name: "CroppedPhoto"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    // name -> file URL of the photos drawn in initTestCase
    property var photos: ({})
    readonly property string rotatedFixture: Qt.resolvedUrl("../../fixtures/photo_exif_rotated.jpg")

    Component {
        id: photoComponent
        CroppedPhoto {}
    }

    Component {
        id: canvasComponent
        Rectangle {
            color: "#808080"
            Rectangle { width: parent.width / 2; height: parent.height / 2; color: "#C04020" }
        }
    }

    function drawPhoto(name, w, h) {
        const item = createTemporaryObject(canvasComponent, testCase, { width: w, height: h })
        const path = testDataFolder + "/" + name + ".png"
        let saved = false
        item.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000 * testTimeoutFactor, name)
        photos[name] = FileUrl.fromLocalFile(path)
    }

    function initTestCase() {
        drawPhoto("worked", 1024, 768)
        drawPhoto("landscape", 200, 150)
        drawPhoto("portrait", 150, 200)
        drawPhoto("square", 160, 160)
        drawPhoto("narrow", 300, 225)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makePhoto(props) {
        const p = createTemporaryObject(photoComponent, testCase, props)
        verify(p)
        if (props.source)
            tryVerify(() => p.ready, 5000 * testTimeoutFactor, "photo loaded")
        return p
    }

    function holderOf(p) { return findChild(p, "holder") }

    // The part of the turned photo that the frame shows, in turned-photo points.
    function visibleRect(p) {
        const h = holderOf(p)
        const factor = h.width / p.srcWidth
        return Qt.rect(-h.x / factor, -h.y / factor, p.width / factor, p.height / factor)
    }

    function fuzzyRect(actual, expected, what, tolerance) {
        for (const k of ["x", "y", "width", "height"])
            fuzzyCompare(actual[k], expected[k], tolerance || 1e-6, what + " " + k)
    }

    function test_emptySource() {
        const p = makePhoto({ width: 100, height: 100 })
        verify(!p.ready)
        compare(p.srcWidth, 0)
        compare(p.panRangeX, 0)
        compare(p.panRangeY, 0)
        compare(holderOf(p).width, 0)
        compare(findChild(p, "img").width, 0)
    }

    function test_missingFile() {
        ignoreWarning(/(Cannot open|Fehlschlag beim Öffnen)/) // Qt words it in the interface language
        const p = createTemporaryObject(photoComponent, testCase,
                                        { width: 100, height: 100, source: FileUrl.fromLocalFile(testDataFolder + "/none.jpg") })
        tryCompare(findChild(p, "img"), "status", Image.Error)
        verify(!p.ready)
        compare(p.panRangeX, 0)
    }

    function test_workedExample_data() {
        return [
            { tag: "turn 0", rotation: 0, cx: 0.5, cy: 0.5, size: 1, srcW: 512, srcH: 384, side: 384,
              factor: 0.515625, hx: -33, hy: -6, hw: 264, hh: 198, panX: 66, panY: 0 },
            { tag: "turn 90", rotation: 90, cx: 0.5, cy: 0.5, size: 1, srcW: 384, srcH: 512, side: 384,
              factor: 0.515625, hx: 0, hy: -39, hw: 198, hh: 264, panX: 0, panY: 66 },
            { tag: "corner, half", rotation: 0, cx: 1, cy: 1, size: 0.5, srcW: 512, srcH: 384, side: 192,
              factor: 1.03125, hx: -330, hy: -204, hw: 528, hh: 396, panX: 330, panY: 198 },
        ]
    }

    function test_workedExample(data) {
        const p = makePhoto({ width: 198, height: 186, source: photos.worked, photoRotation: data.rotation,
                              cropX: data.cx, cropY: data.cy, cropSize: data.size })
        const h = holderOf(p)
        compare(p.srcWidth, data.srcW)
        compare(p.srcHeight, data.srcH)
        compare(h.sideLen, data.side)
        compare(h.factor, data.factor)
        compare(h.x, data.hx)
        compare(h.y, data.hy)
        compare(h.width, data.hw)
        compare(h.height, data.hh)
        compare(p.panRangeX, data.panX)
        compare(p.panRangeY, data.panY)
        // The turned image covers the holder exactly.
        const img = findChild(p, "img")
        const a = img.mapToItem(h, 0, 0), b = img.mapToItem(h, img.width, img.height)
        fuzzyCompare(Math.min(a.x, b.x), 0, 0.5)
        fuzzyCompare(Math.max(a.x, b.x), data.hw, 0.5)
        fuzzyCompare(Math.min(a.y, b.y), 0, 0.5)
        fuzzyCompare(Math.max(a.y, b.y), data.hh, 0.5)
    }

    // The shown square in a square frame, for each photo shape, zoom and quarter turn.
    function test_visibleRect_data() {
        const shapes = [["landscape", 200, 150], ["portrait", 150, 200], ["square", 160, 160]]
        const rows = []
        for (const [shape, w, h] of shapes)
            for (const size of [1, 0.15])
                for (const rotation of [0, 90, 180, 270, -90]) {
                    const turned = rotation % 180 !== 0
                    rows.push({ tag: shape + " size " + size + " turn " + rotation, shape: shape, size: size,
                                rotation: rotation, tw: turned ? h : w, th: turned ? w : h })
                }
        return rows
    }

    function test_visibleRect(data) {
        const cx = 0.25, cy = 0.75
        const p = makePhoto({ width: 120, height: 120, source: photos[data.shape], photoRotation: data.rotation,
                              cropX: cx, cropY: cy, cropSize: data.size })
        compare(p.srcWidth, data.tw)
        compare(p.srcHeight, data.th)
        const side = data.size * Math.min(data.tw, data.th)
        fuzzyRect(visibleRect(p), Qt.rect(cx * (data.tw - side), cy * (data.th - side), side, side), data.tag)
        // The photo reaches past the frame on every side: nothing uncovered shows.
        const h = holderOf(p)
        verify(h.x <= 1e-9 && h.y <= 1e-9)
        verify(h.x + h.width >= p.width - 1e-9 && h.y + h.height >= p.height - 1e-9)
    }

    function test_wideFrameShowsCentredBand() {
        const p = makePhoto({ width: 200, height: 100, source: photos.square, cropSize: 0.5, cropX: 0, cropY: 0 })
        // The square (80 points) fills the width; half its height is trimmed, a quarter each side.
        fuzzyRect(visibleRect(p), Qt.rect(0, 20, 80, 40), "band")
    }

    function test_edgeCases_data() {
        return [
            { tag: "square photo, whole edge", shape: "square", size: 1, w: 100, h: 100, side: 160, panX: 0, panY: 0 },
            { tag: "landscape, whole edge", shape: "landscape", size: 1, w: 100, h: 100, side: 150, panX: 100 * 50 / 150, panY: 0 },
            { tag: "tiny crop", shape: "square", size: 0.001, w: 100, h: 100, side: 1, panX: 159 * 100, panY: 159 * 100 },
            { tag: "zero frame", shape: "square", size: 0.5, w: 0, h: 0, side: 80, panX: 0, panY: 0 },
        ]
    }

    function test_edgeCases(data) {
        const p = makePhoto({ width: data.w, height: data.h, source: photos[data.shape], cropSize: data.size })
        compare(holderOf(p).sideLen, data.side)
        fuzzyCompare(p.panRangeX, data.panX, 1e-9)
        fuzzyCompare(p.panRangeY, data.panY, 1e-9)
    }

    function test_narrowPhotoIsNotEnlarged() {
        const small = makePhoto({ width: 100, height: 100, source: photos.narrow, loadWidth: 1024, cropSize: 0.4, cropX: 0.2 })
        const large = makePhoto({ width: 100, height: 100, source: photos.narrow, loadWidth: 150, cropSize: 0.4, cropX: 0.2 })
        compare(small.srcWidth, 300)
        compare(large.srcWidth, 150)
        const a = visibleRect(small), b = visibleRect(large)
        // Equal up to the rounding of the smaller decode's height (112.5 -> 112 points).
        fuzzyRect(Qt.rect(a.x / 300, a.y / 300, a.width / 300, a.height / 300),
                  Qt.rect(b.x / 150, b.y / 150, b.width / 150, b.height / 150), "same region", 1 / 150)
    }

    function test_layerOnlyWhenAskedFor_data() {
        return [
            { tag: "plain", radius: 0, saturation: 0, brightness: 0, layer: false, mask: false },
            { tag: "dimmed", radius: 0, saturation: -0.45, brightness: 0, layer: true, mask: false },
            { tag: "darker", radius: 0, saturation: 0, brightness: -0.22, layer: true, mask: false },
            { tag: "rounded", radius: 7, saturation: 0, brightness: 0, layer: true, mask: true },
            { tag: "tile", radius: 10, saturation: -0.45, brightness: -0.22, layer: true, mask: true },
        ]
    }

    function test_layerOnlyWhenAskedFor(data) {
        const p = makePhoto({ width: 100, height: 100, source: photos.square, cornerRadius: data.radius,
                              saturation: data.saturation, brightness: data.brightness })
        compare(p.needsLayer, data.layer)
        compare(findChild(p, "inner").layer.enabled, data.layer)
        const effect = findChild(p, "photoEffect")
        compare(effect !== null, data.layer)
        if (effect) {
            compare(effect.maskEnabled, data.mask)
            compare(effect.saturation, data.saturation)
            compare(effect.brightness, data.brightness)
        }
    }

    function colourAt(image, x, y) {
        const c = image.pixel(x, y)
        if (c.g > 0.5 && c.r < 0.5 && c.b < 0.5)
            return "lime"
        if (c.r > 0.5 && c.g < 0.5 && c.b < 0.5)
            return "red"
        if (c.b > 0.5 && c.r < 0.5 && c.g < 0.5)
            return "blue"
        return "other " + c
    }

    // The fixture is stored lying on its side with an orientation tag; upright it is 32 × 48 with
    // its top half red, its bottom half blue and a lime square in the top left corner.
    function test_orientationTag_data() {
        return [
            { tag: "upright", rotation: 0, cx: 0, cy: 0, colours: ["lime", "red", "blue", "blue"] },
            { tag: "right", rotation: 90, cx: 1, cy: 0, colours: ["blue", "lime", "blue", "red"] },
            { tag: "upside down", rotation: 180, cx: 0, cy: 1, colours: ["blue", "blue", "red", "lime"] },
            { tag: "left", rotation: 270, cx: 0, cy: 1, colours: ["red", "blue", "lime", "blue"] },
            { tag: "left, negative", rotation: -90, cx: 0, cy: 1, colours: ["red", "blue", "lime", "blue"] },
        ]
    }

    function test_orientationTag(data) {
        const p = makePhoto({ width: 64, height: 64, source: rotatedFixture, photoRotation: data.rotation,
                              cropX: data.cx, cropY: data.cy })
        const turned = data.rotation % 180 !== 0
        compare(p.srcWidth, turned ? 48 : 32)
        compare(p.srcHeight, turned ? 32 : 48)
        const image = grabImage(p)
        compare([colourAt(image, 8, 8), colourAt(image, 56, 8), colourAt(image, 8, 56), colourAt(image, 56, 56)],
                data.colours)
    }

    // The store keeps an upright copy; a crop chosen on the tagged original shows the same there.
    function test_storedCopyShowsTheSameFraming() {
        const id = Profiles.createProfile({ name: "Phone photo" })
        verify(id !== "")
        try {
            verify(Profiles.setProfilePhoto(id, rotatedFixture))
            const stored = Profiles.profile(id).photoUrl
            const props = { width: 64, height: 64, photoRotation: 90, cropX: 1, cropY: 0, cropSize: 0.9 }
            props.source = rotatedFixture
            const original = makePhoto(props)
            props.source = stored
            const copy = makePhoto(props)
            compare(copy.srcWidth, original.srcWidth)
            compare(copy.srcHeight, original.srcHeight)
            const a = grabImage(original), b = grabImage(copy)
            for (const [x, y] of [[8, 8], [56, 8], [8, 56], [56, 56]])
                compare(colourAt(b, x, y), colourAt(a, x, y), "at " + x + "," + y)
        } finally {
            Profiles.removeProfile(id)
        }
    }
}
