import QtQuick
import QtQuick.Controls
import KlarVis

// Where the main window's tips may show (see TipPlace.roomOf): near their control clear of what
// takes clicks there and of the camera's status, within the tips' margins, or on the help line
// along the foot of the window's content. The window hands it its parts.
QtObject {
    id: rooms

    required property Window window
    // The page in front ("home", "telescope", "collimation").
    required property string page
    required property TopBar topBar
    required property Item leftPanel
    required property Item rightPanel
    required property Item updateBanner
    required property Item zoomControl
    // The start notice's band and the settings drawer are popups.
    required property var dataNoticeBanner
    required property Item screenshotButton
    required property Loader screenLoader
    required property var settingsPanel
    // The preset strip while the live view has built it; its buttons and list keep tips away.
    property FocusPresetOverlay presetStrip: null
    readonly property var _stripObstacles: presetStrip ? presetStrip.tipObstacles : []
    // The window's messages (see PlacedMessage), in the order they give way: each keeps clear of
    // those before it, and every tip of them all.
    property var messages: []

    // The window's content below the start notice, less the tips' margins.
    function _bounds() {
        return Qt.rect(12, WindowRoom.top + 12, Math.max(0, window.width - 24), Math.max(0, window.height - WindowRoom.top - 24))
    }

    // The room a tip shows in clear of `obstacles` (items and popups, or { item, grow }) and of the
    // controls under each of `controlsOf`.
    function room(obstacles, controlsOf) {
        return _room(obstacles.concat(messages), controlsOf ?? [])
    }

    function _room(obstacles, controlsOf) {
        return { bounds: _bounds(), obstacles: obstacles, controlsOf: controlsOf,
                 area: Qt.rect(0, WindowRoom.top, window.width, Math.max(0, window.height - WindowRoom.top)) }
    }

    // The room `message` shows in: clear of what takes clicks on the page in front and in the
    // drawer and dialogs open above it, and of the messages before it. It may lie over the
    // picture, which its text does not keep from a click.
    function messageRoom(message) {
        const onPage = page === "collimation" ? pageObstacles()
                                              : topBar.tipObstacles.concat([updateBanner, dataNoticeBanner])
        const popups = []
        const layer = window.Overlay.overlay.children
        for (let i = 0; i < layer.length; ++i) {
            if (!_holds(layer[i], message))
                popups.push(layer[i])
        }
        return _room(onPage.concat(messages.slice(0, Math.max(0, messages.indexOf(message)))),
                     [screenLoader].concat(popups))
    }

    // Whether `item` is `message` or holds it (the layer of its own it lies in).
    function _holds(item, message) {
        for (let up = message; up; up = up.parent) {
            if (up === item)
                return true
        }
        return false
    }

    // What takes clicks on the page in front: the top bar's links and button, the side panels, the
    // preset strip's buttons and list and the controls over the picture, the page itself off the
    // live view. Between them lie the picture and the bars' empty parts.
    function pageObstacles() {
        // The screenshot button's plate reaches 5 px beyond it.
        const items = topBar.tipObstacles.concat(_stripObstacles).concat(
            [leftPanel, rightPanel, updateBanner, zoomControl, dataNoticeBanner, { item: screenshotButton, grow: 5 }])
        if (page !== "collimation" && screenLoader.item)
            items.push(screenLoader.item)
        return items
    }

    // The room a tip of `owner` shows in: on the live view, clear of its controls; on another
    // page, clear of the page's and the top bar's controls; from the modal drawer or a modal
    // dialog, clear of its controls, within it or beside it (nothing behind it takes a click).
    function roomOf(owner) {
        const side = sideOf(owner)
        if (side === "start" || side === "end" || side === "bar")
            return room(pageObstacles())
        const layer = _popupItemOf(owner)
        if (layer)
            return room([], [layer])
        return room(topBar.tipObstacles, [screenLoader])
    }

    // The item of the popup (drawer, dialog) `item` lies in, or null on the window's page.
    function _popupItemOf(item) {
        for (let at = item; at; at = at.parent) {
            if (at.parent === window.Overlay.overlay)
                return at
        }
        return null
    }

    // Where a tip of `item` shows: "start" or "end" for the side panel it lies in, "bar" in the
    // top bar, "below" in the drawer, "" elsewhere.
    function sideOf(item) {
        for (let at = item; at; at = at.parent) {
            if (at === leftPanel)
                return "start"
            if (at === rightPanel)
                return "end"
            if (at === topBar)
                return "bar"
            if (at === settingsPanel.contentItem)
                return "below"
        }
        return ""
    }
}
