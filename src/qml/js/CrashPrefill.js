.pragma library

// The bug report form filled from the previous run's crash report.

// "[Crash]", the exception names in parentheses of the "ExceptionCode:" lines and the module of
// the first "Module:" line, cut to `maxLen`.
function title(report, maxLen) {
    let text = "[Crash]"
    const lines = String(report).split("\n")
    for (const line of lines) {
        if (line.startsWith("ExceptionCode:")) {
            const open = line.indexOf("(")
            const close = line.indexOf(")")
            if (open > 0 && close > open)
                text += " " + line.slice(open + 1, close)
        } else if (line.startsWith("Module:")) {
            text += " in " + line.slice(7).trim()
            break
        }
    }
    return cut(text, maxLen)
}

// "=== Crash-Report ===", a line feed and the report, at most `maxLen` characters, so the user's
// own words still fit into the description. A long report loses its oldest log lines first (a
// line "[…]" marks the gap): the header names the fault and the newest lines lead up to it.
function description(report, maxLen) {
    const head = "=== Crash-Report ===\n"
    const full = head + report
    if (full.length <= maxLen)
        return full
    const lines = String(report).split("\n")
    const marker = lines.findIndex(line => line.startsWith("--- "))
    if (marker >= 0) {
        const kept = head + lines.slice(0, marker + 1).join("\n") + "\n[…]"
        let rest = lines.slice(marker + 1)
        let restLength = rest.join("\n").length
        while (rest.length > 0 && kept.length + 1 + restLength > maxLen) {
            restLength -= rest[0].length + (rest.length > 1 ? 1 : 0)
            rest = rest.slice(1)
        }
        if (kept.length <= maxLen)
            return rest.length > 0 ? kept + "\n" + rest.join("\n") : kept
    }
    return cut(full, maxLen)
}

// Never splits a surrogate pair.
function cut(text, maxLen) {
    if (text.length <= maxLen)
        return text
    let end = maxLen
    const code = text.charCodeAt(end - 1)
    if (code >= 0xD800 && code <= 0xDBFF)
        end -= 1
    return text.slice(0, end)
}
