.pragma library

// Markdown that the service supplies (release notes of an update, legal texts) is shown, not
// trusted: its links open only over https, and nothing in it makes the text view fetch from
// elsewhere, so reading a note tells no third party that it was read.

// An absolute https address with a host. Anything else (http, file, javascript, a custom or a
// missing scheme, leading blanks that a URL parser would forgive) is refused.
function isAllowedLink(link) {
    return /^https:\/\/[^\/?#\\\x00-\x20]+([\/?#][^\x00-\x20]*)?$/i.test(String(link))
}

// The text view loads the images of Markdown and of inline HTML by itself. An image becomes a
// link with its alternative text (which opens only through isAllowedLink), and an <img> tag is
// shown as text. Code spans are not told apart: an image written inside one loses its "!".
function withoutImages(markdown) {
    return String(markdown)
        .replace(/(\\*)!\[/g, (match, slashes) => slashes.length % 2 === 0 ? slashes + "[" : match)
        .replace(/<(\s*img\b)/gi, "&lt;$1")
}
