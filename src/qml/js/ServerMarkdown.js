.pragma library

// Markdown that the service supplies (release notes of an update, legal texts) is shown, not
// trusted: its links open only over https, and nothing in it makes the text view fetch from
// elsewhere (ServiceTextModel reads it without raw HTML and turns images into links), so reading
// a note tells no third party that it was read.

// An absolute https address with a host. Anything else (http, file, javascript, a custom or a
// missing scheme, leading blanks that a URL parser would forgive) is refused.
function isAllowedLink(link) {
    return /^https:\/\/[^\/?#\\\x00-\x20]+([\/?#][^\x00-\x20]*)?$/i.test(String(link))
}
