import QtQuick
import KlarVis

// A message that shows the way a tip does: it takes no click, the wheel nor the hover (what it
// lies over stays in reach), and where its holder gives it a room it lies where it covers no
// control, near the control it speaks of, or else on the help line along the window's foot
// (see TipPlace). Without a room it stays where its holder puts it.
Rectangle {
    id: message

    property string text: ""
    property font font: Qt.font({ pixelSize: 12 })
    // The control it speaks of: it lies beside or below it, never over it.
    property Item owner: null
    // The room the window leaves it, as TipPlace.roomOf takes it; null where its holder places it.
    property var roomOf: null
    // Room at its right end for a control of its own (a close button), beside the text.
    property real endRoom: 0
    // The widest it grows where its holder places it.
    property real restWidth: 420
    readonly property alias label: messageText
    // Where it shows now (see TipPlace.spot): null where it has no room or none is free.
    readonly property var spot: roomOf ? place.spot : null
    readonly property bool onFoot: spot !== null && spot.foot === true

    readonly property real _sidePad: 16
    readonly property real _endPad: _sidePad + endRoom
    readonly property point _at: spot && parent ? parent.mapFromItem(null, spot.x, spot.y) : Qt.point(0, 0)

    x: _at.x
    // On the help line a text narrowed by the end room may take a line more: the band grows up.
    y: spot ? _at.y + spot.height - height : 0
    width: spot ? spot.width : Math.min(restWidth, messageText.implicitWidth + _sidePad + _endPad)
    height: onFoot ? Math.max(spot.height, messageText.height + spot.topPadding + spot.bottomPadding)
                   : spot ? spot.height : Math.max(36, messageText.height + 18)
    radius: onFoot ? 0 : 6
    // Placed by a room, it shows only where the room has a place for it.
    visible: opacity > 0 && (!roomOf || spot !== null)

    TipPlace {
        id: place
        owner: message.roomOf ? message.owner : null
        roomOf: message.roomOf
        text: message.text
        font: message.font
        active: message.opacity > 0 && message.text !== ""
        Component.onCompleted: setFrame(message._sidePad, 9, message._endPad, 9, 36)
    }

    Text {
        id: messageText
        x: message.onFoot ? message.spot.leftPadding : message._sidePad
        anchors.verticalCenter: parent.verticalCenter
        width: message.onFoot ? message.spot.textWidth - message.endRoom
                              : message.spot ? message.spot.textWidth
                                             : message.width - message._sidePad - message._endPad
        horizontalAlignment: message.onFoot ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: "white"
        font: message.onFoot ? message.spot.font : message.font
        text: message.onFoot ? message.spot.text : message.text
    }
}
