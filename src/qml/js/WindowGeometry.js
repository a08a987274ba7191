.pragma library

// Window placement in device-independent pixels; halves round upward.

function roundHalfUp(v) {
    return Math.floor(v + 0.5)
}

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// At least 120 px of the window's width stay on its screen.
function safeX(px, screenX, screenWidth, windowWidth) {
    return roundHalfUp(clamp(px, screenX - windowWidth + 120, screenX + screenWidth - 120))
}

// The top edge stays between the screen's top and 80 px above its bottom, so the title bar can
// always be grabbed.
function safeY(py, screenY, screenHeight) {
    return roundHalfUp(clamp(py, screenY, screenY + screenHeight - 80))
}

// What the platform adds around a window (title bar, borders) and must fit on the screen too.
const frameAllowance = { width: 32, height: 64 }

// The room a window's content has on one axis: its screen's side less what the desktop keeps
// for itself (panels, task bar; the desktop's figure spans all screens, so neither alone will
// do) and less the window's frame. 0 when nothing is known.
function windowRoom(screenSide, desktopAvailable, allowance) {
    const available = screenSide > 0 && desktopAvailable > 0 ? Math.min(screenSide, desktopAvailable)
                                                            : Math.max(screenSide, desktopAvailable, 0)
    return available > 0 ? Math.max(available - allowance, 1) : 0
}

// A side is bounded by the room, the default one as well as a saved one: a small laptop screen
// must not get a window larger than itself, and a hand-edited or foreign value must not open
// one larger than every screen, which would then be saved back.
function startSide(saved, fallback, room) {
    const side = saved > 0 ? saved : fallback
    return room > 0 ? Math.min(side, room) : side
}

// The window's least side: the one its layout needs, but never more than the room (0: not known).
function minimumSide(wanted, room) {
    return room > 0 ? Math.min(wanted, room) : wanted
}

// One axis of the start position. A saved place is kept on the screen (`bounded`) when the saved
// side was taken as it was; a window whose side is new (nothing saved, or a saved side that did
// not fit) is centred on the screen, within its room.
function startCoordinate(saved, savedSide, screenStart, screenSide, side, room, allowance, bounded) {
    if (savedSide > 0 && savedSide === side)
        return bounded(saved)
    const centred = roundHalfUp(screenStart + (screenSide - side) / 2)
    if (room <= 0)
        return centred
    const margin = Math.floor(allowance / 2)
    return clamp(centred, screenStart + margin, screenStart + room + allowance - margin - side)
}

// Where the window opens before it is shown: the saved place kept on the screen, or centred.
// `room` is the window's room of `windowRoom` on both axes (a zero side: not known).
function targetPosition(saved, screen, startWidth, startHeight, room) {
    const known = room || Qt.size(0, 0)
    return Qt.point(
        startCoordinate(saved.x, saved.width, screen.x, screen.width, startWidth, known.width,
                        frameAllowance.width, x => safeX(x, screen.x, screen.width, startWidth)),
        startCoordinate(saved.y, saved.width > 0 ? saved.height : 0, screen.y, screen.height, startHeight,
                        known.height, frameAllowance.height, y => safeY(y, screen.y, screen.height)))
}

// The splash centres itself with whole pixels cut toward zero.
function splashPosition(screen, width, height) {
    return Qt.point(Math.trunc(screen.x + (screen.width - width) / 2),
                    Math.trunc(screen.y + (screen.height - height) / 2))
}

// Geometry stored at closing. A maximized window reports the screen's size, so its restore-down
// geometry is stored instead; a side under 400 px can only come from a small saved start size
// and is replaced by the start size.
function closingGeometry(maximized, normal, current, startWidth, startHeight) {
    const g = maximized ? normal : current
    let w = g.width
    let h = g.height
    if (w < 400 || h < 400) {
        w = startWidth
        h = startHeight
    }
    return { x: g.x, y: g.y, width: w, height: h, maximized: maximized }
}

// Closing: the camera stops first, because the settings file is written synchronously next and a
// running camera would still work on the very settings being written; then the geometry is
// stored at once and the application is ended explicitly, since it outlives its last window.
function closeWindow(camera, settings, quit, maximized, normal, current, startWidth, startHeight) {
    if (camera.running)
        camera.stopCamera()
    const g = closingGeometry(maximized, normal, current, startWidth, startHeight)
    settings.saveWindowGeometry(g.x, g.y, g.width, g.height, g.maximized)
    quit()
}
