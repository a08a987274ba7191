.pragma library

// Markdown that the service supplies (release notes of an update, legal texts) is shown, not
// trusted: its links open only over https, and nothing in it makes the text view fetch from
// elsewhere, so reading a note tells no third party that it was read.

// An absolute https address with a host. Anything else (http, file, javascript, a custom or a
// missing scheme, leading blanks that a URL parser would forgive) is refused.
function isAllowedLink(link) {
    return /^https:\/\/[^\/?#\\\x00-\x20]+([\/?#][^\x00-\x20]*)?$/i.test(String(link))
}

// The text as the view may render it. Raw HTML loads what its tags, styles and attributes name
// (img, background-image, table background), so it is shown as text: every "<" becomes the
// entity "&lt;", and without a "<" the Markdown reader finds no tag, comment or autolink at all.
// An image becomes a link with its alternative text, which opens only through isAllowedLink.
// Escapes are honoured as the reader sees them; inside code a "<" shows as "&lt;".
function withoutResources(markdown) {
    return String(markdown).replace(/\\[\s\S]|<|!(?=\[)/g, (match, offset, text) => {
        if (match === "<" || match === "\\<")
            return "&lt;"
        if (match === "!")
            // Dropping the mark would join a "!" just before it to the "[": that one stays, escaped.
            return offset > 0 && text[offset - 1] === "!" ? "\\!" : ""
        return match
    })
}
