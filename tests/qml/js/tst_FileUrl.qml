import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/FileUrl.js" as FileUrl

// Local folders and file URLs convert like QUrl::fromLocalFile and QUrl::toLocalFile.
TestCase {
    name: "FileUrl"

    function init() {
        failOnWarning(/.*/)
    }

    function test_fromLocalFile_data() {
        return [
            { tag: "absolute path keeps one slash", path: "/home/astro", expected: "file:///home/astro" },
            { tag: "percent is escaped", path: "/home/astro/100%", expected: "file:///home/astro/100%25" },
            { tag: "hash and question mark", path: "/a#b/c?d", expected: "file:///a%23b/c%3Fd" },
            { tag: "blank and umlaut", path: "/home/astro/Süd Ost", expected: "file:///home/astro/S%C3%BCd%20Ost" },
            { tag: "drive letter", path: "C:/foo", expected: "file:///C:/foo" },
            { tag: "sub-delimiters stay", path: "/a+b=c;d", expected: "file:///a+b=c;d" },
            { tag: "empty: no folder", path: "", expected: "" },
        ]
    }

    function test_fromLocalFile(data) {
        compare(FileUrl.fromLocalFile(data.path), data.expected)
    }

    function test_toLocalFile_data() {
        return [
            { tag: "unix folder", url: "file:///home/x", expected: "/home/x" },
            { tag: "escaped percent", url: "file:///home/astro/100%25", expected: "/home/astro/100%" },
            { tag: "decoded blank and umlaut", url: "file:///home/astro/Süd Ost", expected: "/home/astro/Süd Ost" },
            { tag: "escaped hash", url: "file:///a%23b", expected: "/a#b" },
            { tag: "drive letter", url: "file:///C:/foo", expected: "C:/foo" },
            { tag: "drive root", url: "file:///D:/", expected: "D:/" },
            { tag: "localhost", url: "file://localhost/home/x", expected: "/home/x" },
            { tag: "not a file URL", url: "https://example.org/x", expected: "" },
        ]
    }

    function test_toLocalFile(data) {
        compare(FileUrl.toLocalFile(data.url), data.expected)
    }

    function test_roundTripThroughUrl() {
        const path = "/home/astro/100% #1 Süd"
        const url = Qt.resolvedUrl(FileUrl.fromLocalFile(path))
        compare(FileUrl.toLocalFile(url), path)
    }
}
