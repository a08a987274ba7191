.pragma library

// Where the short-lived popups stand among the window's popups. The dialogs stack between z 0 and
// 31; a list, menu or tool tip opened inside one of them must lie above it, or its entries would
// sit behind the dialog that opened it. They are open only while the user works with them.
var transientZ = 100

// The start notice's band at the window's top: above every dialog and the drawer (z 0 to 31), so
// it can be closed while one is open; they keep out of its room (WindowRoom), so it covers none.
var noticeZ = 50

// The window's messages: above the dialogs and the drawer, so that a message's own button takes
// a click while one of them is open (a modal popup keeps clicks from plain items of the layer).
// They lie clear of every popup, so the short-lived ones above cover none of them.
var messageZ = 60
