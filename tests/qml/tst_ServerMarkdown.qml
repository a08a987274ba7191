import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/ServerMarkdown.js" as ServerMarkdown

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

    function test_withoutResources_data() {
        return [
            { tag: "inline image becomes a link", markdown: "Neu: ![Bild](https://t.example/p.png) hier",
              expected: "Neu: [Bild](https://t.example/p.png) hier" },
            { tag: "reference image", markdown: "![Bild][p]\n\n[p]: https://t.example/p.png",
              expected: "[Bild][p]\n\n[p]: https://t.example/p.png" },
            { tag: "image right after a word", markdown: "Wow![a](x.png)", expected: "Wow[a](x.png)" },
            { tag: "image inside a link", markdown: "[![a](b.png)](https://example.org)",
              expected: "[[a](b.png)](https://example.org)" },
            { tag: "image after an exclamation mark", markdown: "Neu!![a](b.png)", expected: "Neu!\\![a](b.png)" },
            { tag: "escaped mark stays", markdown: "\\![kein Bild]", expected: "\\![kein Bild]" },
            { tag: "escaped mark before an image", markdown: "\\!![a](b.png)", expected: "\\!\\![a](b.png)" },
            { tag: "escaped backslash before an image", markdown: "\\\\![a](b.png)",
              expected: "\\\\[a](b.png)" },
            { tag: "img tag shown as text", markdown: "x <img src=\"https://t.example/p.png\"> y",
              expected: "x &lt;img src=\"https://t.example/p.png\"> y" },
            { tag: "IMG tag in capitals", markdown: "<IMG SRC=x>", expected: "&lt;IMG SRC=x>" },
            { tag: "style with a background image",
              markdown: "<div style=\"background-image:url(http://t.example/b.png)\">AGB</div>",
              expected: "&lt;div style=\"background-image:url(http://t.example/b.png)\">AGB&lt;/div>" },
            { tag: "table background", markdown: "<table background=\"http://t.example/t.png\"><tr><td>x</td></tr></table>",
              expected: "&lt;table background=\"http://t.example/t.png\">&lt;tr>&lt;td>x&lt;/td>&lt;/tr>&lt;/table>" },
            { tag: "html block over lines", markdown: "<p\nstyle='x'>", expected: "&lt;p\nstyle='x'>" },
            { tag: "comment", markdown: "a <!-- b --> c", expected: "a &lt;!-- b --> c" },
            { tag: "escaped tag opener", markdown: "a \\<b> c", expected: "a &lt;b> c" },
            { tag: "escaped backslash before a tag", markdown: "\\\\<img src=x>", expected: "\\\\&lt;img src=x>" },
            { tag: "autolink", markdown: "<https://example.org>", expected: "&lt;https://example.org>" },
            { tag: "plain text and links unchanged", markdown: "## Version 1.2\n- [Mehr](https://example.org)!",
              expected: "## Version 1.2\n- [Mehr](https://example.org)!" },
        ]
    }

    function test_withoutResources(data) {
        compare(ServerMarkdown.withoutResources(data.markdown), data.expected)
        // Nothing is left that the Markdown reader could take for a tag.
        verify(ServerMarkdown.withoutResources(data.markdown).indexOf("<") < 0)
    }
}
