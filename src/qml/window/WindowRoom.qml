pragma Singleton
import QtQuick

// The strip along the window's top edge that the start notice takes while it shows (0 without
// one). The window's content lies below it, and every dialog and drawer keeps out of it, so the
// notice covers nothing and stays within reach beside them. Only the main window writes it.
QtObject {
    property real top: 0
}
