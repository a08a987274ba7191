import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/ServerMarkdown.js" as ServerMarkdown

// Links from the service's Markdown open only over https; its images are never loaded.
TestCase {
    name: "ServerMarkdown"

    function init() {
        failOnWarning(/.*/)
    }

    function test_isAllowedLink_data() {
        return [
            { tag: "https", link: "https://example.org/notes?x=1#top", allowed: true },
            { tag: "https in capitals", link: "HTTPS://example.org", allowed: true },
            { tag: "https host alone", link: "https://example.org", allowed: true },
            { tag: "https with port", link: "https://example.org:8443/a", allowed: true },
            { tag: "http", link: "http://example.org/", allowed: false },
            { tag: "file", link: "file:///etc/passwd", allowed: false },
            { tag: "custom scheme", link: "klarvis://install", allowed: false },
            { tag: "javascript", link: "javascript:alert(1)", allowed: false },
            { tag: "javascript in disguise", link: "JavaScript:https://example.org", allowed: false },
            { tag: "data", link: "data:text/html,<b>x</b>", allowed: false },
            { tag: "mailto", link: "mailto:a@example.org", allowed: false },
            { tag: "relative", link: "notes.html", allowed: false },
            { tag: "scheme-relative", link: "//example.org/x", allowed: false },
            { tag: "https without host", link: "https:///x", allowed: false },
            { tag: "https without slashes", link: "https:example.org", allowed: false },
            { tag: "leading blank", link: " https://example.org", allowed: false },
            { tag: "line feed inside", link: "https://example.org/\nfile:///x", allowed: false },
            { tag: "backslash host", link: "https:\\\\example.org", allowed: false },
            { tag: "empty", link: "", allowed: false },
        ]
    }

    function test_isAllowedLink(data) {
        compare(ServerMarkdown.isAllowedLink(data.link), data.allowed)
    }
}
