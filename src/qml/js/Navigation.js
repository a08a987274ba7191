.pragma library

// Page changes of the main window. `win` carries page, openTelescopeId and withoutProfile,
// `camera` is the collimation controller, `profiles` the telescope-profile store. Every step that
// leaves the live view or changes the telescope context stops a running camera first: the
// controller must never switch its working context while frames are still being processed.

function stopRunningCamera(camera) {
    if (camera.running)
        camera.stopCamera()
}

// Presets and markers belong to the telescope they were made at; only the window knows whether
// the user chose to work without one.
function applyWorkingProfile(win, camera) {
    camera.setWorkingProfile(win.withoutProfile ? "" : win.openTelescopeId)
}

function goHome(win, camera) {
    stopRunningCamera(camera)
    win.withoutProfile = false
    win.page = "home"
}

function openTelescope(win, camera, profiles, profileId) {
    stopRunningCamera(camera)
    win.withoutProfile = false
    win.openTelescopeId = profileId
    profiles.setActiveProfile(profileId)
    applyWorkingProfile(win, camera)
    win.page = "telescope"
}

// Reached only from the sheet of an opened telescope, which already set camera and profile.
function startCollimation(win) {
    win.withoutProfile = false
    win.page = "collimation"
}

function collimateDirectly(win, camera) {
    stopRunningCamera(camera)
    win.withoutProfile = true
    win.openTelescopeId = ""
    applyWorkingProfile(win, camera)
    win.page = "collimation"
}

// Neither the active nor the working profile changes, so a cancelled creation leaves nothing.
function newTelescope(win, camera) {
    stopRunningCamera(camera)
    win.openTelescopeId = ""
    win.page = "telescope"
}
