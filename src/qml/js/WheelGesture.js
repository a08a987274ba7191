.pragma library

// A wheel that scrolls a settings page goes on scrolling it over the controls it carries under
// the pointer, or a user scrolling past them would change their values; a control takes the
// wheel again only once the pointer has moved onto it. The page says so in `holdsWheel`.

// Whether the page holding `item` keeps the wheel from it.
function pageHoldsWheel(item) {
    for (let p = item ? item.parent : null; p; p = p.parent) {
        if (p.holdsWheel !== undefined)
            return p.holdsWheel
    }
    return false
}
