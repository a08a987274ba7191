.pragma library

// Local paths and file URLs, converted as QUrl::fromLocalFile and QUrl::toLocalFile do: cutting
// or gluing "file:///" would double the slash of an absolute path and keep escapes such as "%25"
// in stored paths.

function isDrivePath(path) {
    return /^[A-Za-z]:/.test(path)
}

// Path characters that a URL path carries unescaped, as QUrl writes them.
function encodeSegment(segment) {
    return encodeURIComponent(segment).replace(/%(3A|40|26|3D|2B|24|2C|3B)/g,
                                               (match, hex) => String.fromCharCode(parseInt(hex, 16)))
}

function fromLocalFile(path) {
    if (path === "")
        return ""
    let p = path.replace(/\\/g, "/")
    if (isDrivePath(p))
        p = "/" + p
    return "file://" + p.split("/").map(encodeSegment).join("/")
}

function toLocalFile(url) {
    const text = String(url)
    if (!/^file:/i.test(text))
        return ""
    let rest = text.slice(5)
    let host = ""
    if (rest.startsWith("//")) {
        const end = rest.indexOf("/", 2)
        host = end < 0 ? rest.slice(2) : rest.slice(2, end)
        rest = end < 0 ? "" : rest.slice(end)
    }
    rest = rest.replace(/[?#].*$/, "")
    let path
    try {
        path = decodeURIComponent(rest)
    } catch (e) {
        path = rest
    }
    if (/^\/[A-Za-z]:/.test(path))
        path = path.slice(1)
    if (host !== "" && host.toLowerCase() !== "localhost")
        path = "//" + decodeURIComponent(host) + path
    return path
}
