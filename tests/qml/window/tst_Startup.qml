import QtQuick
import QtTest
import KlarVis

// The backend singletons reach QML through the application's own registration.
TestCase {
    name: "Singletons"

    function init() {
        failOnWarning(/.*/)
    }

    function test_singletonsReachable() {
        verify(Startup !== null)
        verify(Settings !== null)
        verify(Collimation !== null)
        verify(Collimation.controller !== null)
        verify(Updates.download !== null)
        compare(AppInfo.isMacOS, false)
        verify(AppInfo.appVersion.length > 0)
        verify(Profiles !== null)
        verify(Correctors !== null)
        verify(TelescopeTypes !== null)
        verify(Support !== null)
    }
}
