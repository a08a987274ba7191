.pragma library

// A turn of the wheel that scrolls a settings page goes on scrolling it until the wheel rests:
// the controls the page carries under the pointer meanwhile leave the wheel to the page, or a
// user scrolling past them would change their values. The page says so in `wheelScrolling`.

// Whether the page holding `item` is being scrolled by the wheel.
function pageScrolling(item) {
    for (let p = item ? item.parent : null; p; p = p.parent) {
        if (p.wheelScrolling !== undefined)
            return p.wheelScrolling
    }
    return false
}
