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

// A saved side is bounded by the screen's available room: a hand-edited or foreign value must
// not open a window larger than every screen, which would then be saved back.
function startSide(saved, fallback, available) {
    if (saved <= 0)
        return fallback
    return available > 0 ? Math.min(saved, available) : saved
}

// Where the window opens before it is shown: the saved place kept on the screen, or centred.
function targetPosition(saved, screen, startWidth, startHeight) {
    if (saved.width > 0)
        return Qt.point(safeX(saved.x, screen.x, screen.width, startWidth),
                        safeY(saved.y, screen.y, screen.height))
    return Qt.point(roundHalfUp(screen.x + (screen.width - startWidth) / 2),
                    roundHalfUp(screen.y + (screen.height - startHeight) / 2))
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
