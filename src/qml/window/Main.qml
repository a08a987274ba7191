import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Window
import KlarVis
import "../js/Navigation.js" as Navigation
import "../js/BreadcrumbRules.js" as BreadcrumbRules
import "../js/WindowGeometry.js" as WindowGeometry
import "../js/FileUrl.js" as FileUrl
import "../js/ToolTipShape.js" as ToolTipShape
import "../js/LiveViewGeometry.js" as LiveViewGeometry

ApplicationWindow {
    id: window

    // Page model. `page`, not `screen`: the window's own `screen` is the display it stands on.
    property string page: "home"
    property string openTelescopeId: ""
    property bool withoutProfile: false
    readonly property string breadcrumbName: BreadcrumbRules.name(withoutProfile, page, openTelescopeId,
                                                                  Profiles.activeName)

    // The stored geometry is taken once, at creation (frozen in the completion handler): all
    // settings share one change signal, and re-applying size or visibility on any of them would
    // undo the user's maximizing or resizing.
    readonly property int _roomWidth: WindowGeometry.windowRoom(Screen.width, Screen.desktopAvailableWidth,
                                                                WindowGeometry.frameAllowance.width)
    readonly property int _roomHeight: WindowGeometry.windowRoom(Screen.height, Screen.desktopAvailableHeight,
                                                                 WindowGeometry.frameAllowance.height)
    property int startWidth: WindowGeometry.startSide(Settings.savedWindowWidth, 1600, _roomWidth)
    property int startHeight: WindowGeometry.startSide(Settings.savedWindowHeight, 950, _roomHeight)
    property bool _startMaximized: Settings.savedWindowMaximized
    property bool readyToShow: false
    // The same flag under the name the geometry rules give it.
    property alias windowOpened: window.readyToShow
    property int _normalW: 0
    property int _normalH: 0
    property int _normalX: 0
    property int _normalY: 0
    property Window splashWindow: null
    // The live view's state, on the window as before the live view had a file of its own.
    property alias hasFirstFrame: collimationView.hasFirstFrame
    readonly property alias zoomMin: collimationView.zoomMin
    // A narrow window narrows the open side panels, so the picture still shows between them.
    readonly property var _panelWidths: LiveViewGeometry.panelContentWidths(
        width, leftPanel.handleWidth, leftPanel.contentWidth, rightPanel.contentWidth)

    title: "klarVis"
    // Below 1024 x 600 the top bar's breadcrumb runs into its neighbours; a smaller screen still
    // gets a window that fits in the room it leaves, title bar and footer included.
    minimumWidth: WindowGeometry.minimumSide(1024, _roomWidth)
    minimumHeight: WindowGeometry.minimumSide(600, _roomHeight)
    width: startWidth
    height: startHeight
    // The only thing that shows the window; `visible` is never written, since writing it after a
    // maximized visibility would turn the window back into a windowed one.
    visibility: readyToShow ? (_startMaximized ? Window.Maximized : Window.Windowed) : Window.Hidden
    color: Theme.windowBg

    Material.theme: Settings.darkMode ? Material.Dark : Material.Light
    Material.accent: Theme.accent

    // Qt's own dialogs write sizes in the window's locale, which Qt takes once, at creation; it
    // follows the default locale, which the language switch sets before the new language is
    // announced. (A Binding: Qt 6.4's type information lacks the window's `locale`.)
    Binding {
        target: window
        property: "locale"
        value: window._interfaceLocale(Settings.language)
        restoreMode: Binding.RestoreNone
    }

    // `language` only marks the switch; the locale is the default it set.
    function _interfaceLocale(language) {
        return Qt.locale()
    }

    function goHome() {
        Navigation.goHome(window, Collimation)
    }

    function openTelescope(profileId) {
        Navigation.openTelescope(window, Collimation, Profiles, profileId)
    }

    function startCollimation() {
        Navigation.startCollimation(window)
    }

    function collimateDirectly() {
        Navigation.collimateDirectly(window, Collimation)
    }

    function newTelescope() {
        Navigation.newTelescope(window, Collimation)
    }

    function _applyWorkingProfile() {
        Navigation.applyWorkingProfile(window, Collimation)
    }

    // The application always opens on the overview; no page is remembered between runs.
    function _chooseFirstScreen() {
        page = "home"
    }

    function _checkReady() {
        if (!Startup.ready)
            return
        if (!readyToShow)
            _chooseFirstScreen()
        readyToShow = true
        _releaseSplash()
    }

    // The splash hides for good once start-up is ready; a hidden window would still keep its
    // render thread and its graphics resources for the rest of the run.
    function _releaseSplash() {
        if (!splashWindow)
            return
        splashWindow.destroy()
        splashWindow = null
    }

    // The dialogs (see WindowDialogs).
    function openBugReport(kind) {
        dialogs.openBugReport(kind)
    }

    function openFeedback() {
        dialogs.openFeedback()
    }

    function openAbout() {
        dialogs.openAbout()
    }

    function openWhatsNew(showInstalled) {
        dialogs.openWhatsNew(showInstalled)
    }

    function openUpdateInstall() {
        dialogs.openUpdateInstall()
    }

    function _takeScreenshotFolder(folderUrl) {
        Settings.screenshotPath = FileUrl.toLocalFile(folderUrl)
    }

    function _screenRect() {
        return Qt.rect(Screen.virtualX, Screen.virtualY, Screen.width, Screen.height)
    }

    function safeX(px) {
        return WindowGeometry.safeX(px, Screen.virtualX, Screen.width, width)
    }

    function safeY(py) {
        return WindowGeometry.safeY(py, Screen.virtualY, Screen.height)
    }

    // The platform changes the geometry before the visibility when maximizing; waiting lets the
    // maximized size go by instead of being taken as the normal one.
    function _commitNormalGeometry() {
        if (visibility !== Window.Windowed)
            return
        _normalW = width
        _normalH = height
        _normalX = x
        _normalY = y
    }

    onWidthChanged: normalGeometryCommit.restart()
    onHeightChanged: normalGeometryCommit.restart()
    onXChanged: normalGeometryCommit.restart()
    onYChanged: normalGeometryCommit.restart()
    onVisibilityChanged: normalGeometryCommit.restart()

    onClosing: {
        // What the saves of the close keep is said by the next start, which finds it where it lies.
        Startup.windowClosing()
        WindowGeometry.closeWindow(Collimation, Settings, () => Qt.quit(),
                                   visibility === Window.Maximized || visibility === Window.FullScreen,
                                   Qt.rect(_normalX, _normalY, _normalW, _normalH),
                                   Qt.rect(x, y, width, height), startWidth, startHeight)
    }

    Component.onCompleted: {
        // A parentless top-level window: a window declared inside this hidden one would stay
        // hidden with it.
        splashWindow = splashComponent.createObject(null)
        startWidth = startWidth
        startHeight = startHeight
        _startMaximized = _startMaximized
        const target = WindowGeometry.targetPosition(
            Qt.rect(Settings.savedWindowX, Settings.savedWindowY,
                    Settings.savedWindowWidth, Settings.savedWindowHeight),
            _screenRect(), startWidth, startHeight, Qt.size(_roomWidth, _roomHeight))
        // The platform places a maximized window itself; moving it would push it off its dock.
        if (!_startMaximized) {
            x = target.x
            y = target.y
        }
        _normalW = startWidth
        _normalH = startHeight
        _normalX = target.x
        _normalY = target.y
    }

    Timer {
        id: normalGeometryCommit
        interval: 300
        onTriggered: window._commitNormalGeometry()
    }

    Connections {
        target: Startup
        function onReadyChanged() {
            window._checkReady()
        }
    }

    Binding {
        target: Theme
        property: "dark"
        value: Settings.darkMode
        restoreMode: Binding.RestoreNone
    }

    // The window's attached tool tips are one shared instance: shaped once here, a long tip wraps
    // at a readable width instead of running across the picture, and no tip takes a click. Each
    // tip shows where it covers none of the controls around, its text as narrow as the room asks.
    Item {
        Component.onCompleted: {
            ToolTipShape.shape(ToolTip.toolTip)
            ToolTipShape.placeFree(ToolTip.toolTip, owner => window.tipRoomOf(owner))
        }
    }

    TipRooms {
        id: tipRooms
        window: window
        page: window.page
        topBar: topBar
        leftPanel: leftPanel
        rightPanel: rightPanel
        updateBanner: updateBanner
        zoomControl: zoomControl
        dataNoticeBanner: dataNoticeBanner
        screenshotButton: screenshotButton
        screenLoader: screenLoader
        settingsPanel: settingsPanel
        presetStrip: presetStripLoader.item as FocusPresetOverlay
        messages: [saveFailureToast, screenshotHintToast]
    }

    // What takes clicks on the page in front, which its tips keep clear of (see TipRooms).
    function pageTipObstacles() {
        return tipRooms.pageObstacles()
    }

    // The room a tip of `owner` shows in (see TipRooms.roomOf).
    function tipRoomOf(owner) {
        return tipRooms.roomOf(owner)
    }

    // Where a tip of `item` shows (see TipRooms.sideOf).
    function tipSide(item) {
        return tipRooms.sideOf(item)
    }

    Component {
        id: splashComponent
        SplashWindow {}
    }

    Component {
        id: homeScreenComponent
        HomeScreen {
            onOpenRequested: profileId => window.openTelescope(profileId)
            onCreateRequested: window.newTelescope()
            onCollimateRequested: window.collimateDirectly()
        }
    }

    Component {
        id: telescopeScreenComponent
        TelescopeScreen {
            profileId: window.openTelescopeId
            onCollimateRequested: window.startCollimation()
            onClosed: window.goHome()
            onCreatedProfile: profileId => window.openTelescope(profileId)
        }
    }

    // Content, bottom to top. Items of equal z stack in the order declared here.

    // Background, picture with overlay and guide sector, watermark.
    LiveView {
        id: collimationView
        objectName: "collimationView"
        anchors.fill: parent
        anchors.topMargin: WindowRoom.top
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        anchors.top: updateBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        page: window.page
        withoutProfile: window.withoutProfile
        breadcrumbName: window.breadcrumbName
        onOverviewTapped: window.goHome()
        onNameTapped: window.openTelescope(Profiles.activeId)
        onSettingsTapped: settingsPanel.open()
    }

    FooterBar {
        id: footerBar
        objectName: "footerBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        page: window.page
    }

    LeftSettingsPanel {
        id: leftPanel
        objectName: "leftPanel"
        anchors.left: parent.left
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        anchors.bottom: footerBar.top
        anchors.bottomMargin: 16
        shownContentWidth: window._panelWidths.left
    }

    RightOverlayPanel {
        id: rightPanel
        objectName: "rightPanel"
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        anchors.bottom: footerBar.top
        anchors.bottomMargin: 16
        shownContentWidth: window._panelWidths.right
    }

    UpdateBanner {
        id: updateBanner
        objectName: "updateBanner"
        z: 5
        anchors.top: parent.top
        anchors.topMargin: WindowRoom.top
        anchors.left: parent.left
        anchors.right: parent.right
        onOpenWhatsNew: window.openWhatsNew(false)
        onRequestInstall: window.openUpdateInstall()
    }

    // The preset strip is built when the collimation page opens: a start with many presets
    // builds none of their chips.
    Loader {
        id: presetStripLoader
        objectName: "presetStripLoader"
        z: 6
        anchors.top: topBar.bottom
        anchors.topMargin: 12
        anchors.left: leftPanel.right
        anchors.leftMargin: 12
        active: window.page === "collimation"

        sourceComponent: FocusPresetOverlay {
            objectName: "focusPresetOverlay"
            // It keeps 12 px clear of the right panel, open or folded, and ends above the zoom
            // bar, so that it never lies over their controls; its list scrolls in the height
            // left, and its names are elided in the width left.
            maximumWidth: rightPanel.x - 12 - presetStripLoader.x
            maximumHeight: zoomControl.y - 12 - presetStripLoader.y
            // Its tips show clear of every control of the page.
            tipRoomOf: owner => window ? tipRooms.room(window.pageTipObstacles()) : null
            visible: Collimation.running
        }
    }

    // The zoom bar and the screenshot button (z 6) of the live view belong here, below the page
    // Loader, so the home and telescope pages cover them.
    ZoomControl {
        id: zoomControl
        objectName: "zoomControl"

        // Between the side panels, which reach as low as the bar: over one of them it would take
        // the clicks meant for the panel's controls beneath it.
        readonly property var _place: LiveViewGeometry.zoomBarPlace(
            window.width, leftPanel.x + leftPanel.width, rightPanel.x, fullWidth, 12)

        z: 6
        x: _place.x
        width: _place.width
        anchors.bottom: footerBar.top
        anchors.bottomMargin: 12
        running: collimationView.running
    }

    ScreenshotButton {
        id: screenshotButton
        objectName: "screenshotButton"
        z: 6
        anchors.top: topBar.bottom
        anchors.topMargin: 12
        anchors.right: rightPanel.left
        anchors.rightMargin: 12
        running: collimationView.running
        captureArea: collimationView.captureArea
        tipRoomOf: owner => window ? tipRooms.room(window.pageTipObstacles()) : null
        onFailed: screenshotHintToast.show()
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        z: 6
        anchors.top: topBar.bottom
        anchors.bottom: footerBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        active: window.page !== "collimation"
        sourceComponent: window.page === "home" ? homeScreenComponent : telescopeScreenComponent
    }

    // The screenshot hint (z 7) lies above the page Loader, near the button, clear of controls.
    ScreenshotHintToast {
        id: screenshotHintToast
        objectName: "screenshotHintToast"
        z: 7
        owner: screenshotButton
        roomOf: owner => tipRooms.messageRoom(screenshotHintToast)
    }

    // Every store's failed write shows here, near the top bar, clear of controls. Its layer lies
    // above the drawer and the dialogs, so a save refused while one is open is seen and put away.
    MessageLayer {
        shown: saveFailureToast.opacity > 0
        inputItem: saveFailureToast.putAwayButton

        SaveFailureToast {
            id: saveFailureToast
            objectName: "saveFailureToast"
            owner: topBar
            roomOf: owner => tipRooms.messageRoom(saveFailureToast)
        }
    }

    // What the loads found wrong with the user's files, until the user closes it: a band at the
    // window's top, in room of its own that the page, the drawer and the dialogs leave it.
    DataNoticeBanner {
        id: dataNoticeBanner
        objectName: "dataNoticeBanner"
        maximumHeight: Math.max(96, Math.round(window.height * 0.3))
    }

    Binding {
        target: WindowRoom
        property: "top"
        value: dataNoticeBanner.room
        restoreMode: Binding.RestoreNone
    }

    // Popups of the overlay layer: stacked among themselves by z.

    // Qt 6.4 lets a modal popup keep the wheel from every popup opened above it (a dialog over
    // the drawer, a chooser or a list over a dialog); the relay hands it to the popup on top.
    PopupWheelRelay {
        overlay: window.Overlay.overlay
    }

    SettingsPanel {
        id: settingsPanel
        objectName: "settingsPanel"
        z: 0
        // Only with one particular telescope in front is the camera profile unambiguous.
        profileContext: window.page === "collimation"
                        || (window.page === "telescope" && window.openTelescopeId !== "")
        onOpenBugReportDialog: window.openBugReport("bug")
        onOpenFeatureRequestDialog: window.openBugReport("feature")
        onOpenFeedbackDialog: window.openFeedback()
        onOpenAboutDialog: window.openAbout()
        onOpenScreenshotPathDialog: screenshotPathHolder.open()
    }

    QtDialogHolder {
        id: screenshotPathHolder
        parentWindow: window
        // Each opening starts in the stored folder, not where the last one was left.
        freshEachOpening: true
        delegate: FolderDialog {
            objectName: "screenshotPathDialog"
            title: qsTr("Screenshot-Ordner wählen")
            currentFolder: FileUrl.fromLocalFile(Settings.screenshotPath)
            onAccepted: window._takeScreenshotFolder(selectedFolder)
        }
    }

    WindowDialogs {
        id: dialogs
        host: window.contentItem
        tipRoomOf: owner => window.tipRoomOf(owner)
        onCameraTabRequested: leftPanel.switchToCamera()
    }
}
