import QtQuick
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/VersionText.js" as VersionText

// The splash reports its first presented frame once and shows the short version.
TestCase {
    id: testCase
    name: "SplashWindow"

    Component {
        id: splashComponent
        SplashWindow {}
    }

    SignalSpy {
        id: reportSpy
        signalName: "_reportedChanged"
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_firstFrameReportedOnce() {
        const splash = createTemporaryObject(splashComponent, null)
        verify(splash)
        reportSpy.target = splash
        reportSpy.clear()
        for (let i = 0; i < 5; ++i)
            splash.frameSwapped()
        wait(0)
        compare(reportSpy.count, 1)
        compare(splash._reported, true)
    }

    function test_shortVersion_data() {
        return [
            { tag: "three parts", version: "1.1.1", expected: "1.1" },
            { tag: "two parts", version: "2.0", expected: "2.0" },
            { tag: "four parts", version: "10.4.2.7", expected: "10.4" },
            { tag: "no dot", version: "2", expected: "2" },
        ]
    }

    function test_shortVersion(data) {
        compare(VersionText.shortVersion(data.version), data.expected)
    }

    function test_texts() {
        const splash = createTemporaryObject(splashComponent, null)
        compare(findChild(splash.contentItem, "productName").text,
                "klarVis " + VersionText.shortVersion(AppInfo.appVersion))
        compare(findChild(splash.contentItem, "versionCorner").text, AppInfo.appVersion)
        const step = findChild(splash.contentItem, "stepLine").text
        compare(step, Startup.message !== "" ? Startup.message : "Wird gestartet …")
    }
}
