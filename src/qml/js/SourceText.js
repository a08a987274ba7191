.pragma library

// A text the backend hands over untranslated, as {context, source, args} (an argument is finished
// text or such a text in its turn), translated in the language of the moment: a binding that
// shows it is evaluated again when the language is switched. Every %1 … %99 is replaced in one
// pass, so an argument that holds "%2" stays as it is.
function translated(message) {
    if (message === undefined || message === null)
        return ""
    if (typeof message === "string")
        return message
    if (message.source === undefined)
        return ""
    const text = qsTranslate(message.context, message.source)
    const args = message.args ?? []
    return text.replace(/%(\d{1,2})/g, (whole, number) => {
        const index = Number(number) - 1
        return index >= 0 && index < args.length ? translated(args[index]) : whole
    })
}
