.pragma library

// Small icons of the settings panes, drawn inline as SVG data URLs on a 24 × 24 view box.

function svgUrl(pathData, fill) {
    const svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
              + "<path fill=\"" + fill + "\" fill-rule=\"evenodd\" d=\"" + pathData + "\"/></svg>"
    return "data:image/svg+xml," + encodeURIComponent(svg)
}

// Three quarters of a circle turning clockwise, ending in an arrowhead at its upper right.
var refresh = svgUrl("M19.5 12A7.5 7.5 0 1 1 12 4.5V2L16.5 5.5L12 9V6.5A5.5 5.5 0 1 0 17.5 12Z", "white")

var padlockBody = "M6 9H18A2 2 0 0 1 20 11V21A2 2 0 0 1 18 23H6A2 2 0 0 1 4 21V11A2 2 0 0 1 6 9Z"
                + "M12 14A2 2 0 1 0 12 18A2 2 0 1 0 12 14Z"

// Closed: the arched shackle stands on the body with both legs.
var lockClosed = svgUrl("M7 9V7A5 5 0 0 1 17 7V9H15V7A3 3 0 0 0 9 7V9Z" + padlockBody, "#E53935")

// Open: the right leg enters the body, the left one ends well above it.
var lockOpen = svgUrl("M7 5A5 5 0 0 1 17 5V9H15V5A3 3 0 0 0 9 5V6H7Z" + padlockBody, "#888888")
