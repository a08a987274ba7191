import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The head of the sheet: the photo with its buttons, the name (heading or field) and the buttons
// that start, end and save an edit or ask for the removal. It holds only the typed name; every
// request goes to the sheet.
RowLayout {
    id: head

    property bool editing: false
    property bool creating: false
    property string profileName: ""
    property string subtitleText: ""
    property bool nameTaken: false
    property bool photoFailed: false
    // The file name of a chosen file that is no picture; empty while there is none.
    property string refusedPhotoName: ""
    property string shownPhoto: ""
    property real shownCropX: 0.5
    property real shownCropY: 0.5
    property real shownCropSize: 1.0
    property int shownRotation: 0
    property alias nameText: nameField.text
    readonly property bool nameOk: nameField.text.trim() !== ""
    // The photo the frame shows cannot be read.
    readonly property bool shownPhotoFailed: headPhoto.failed

    signal photoChooseRequested()
    // The photo the frame shows turned out not to be readable.
    signal shownPhotoUnreadable()
    signal alignRequested()
    signal photoRemoveRequested()
    signal deleteRequested()
    signal editRequested()
    signal cancelRequested()
    signal saveRequested()

    function focusName() {
        nameField.forceActiveFocus()
    }

    spacing: 20

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        spacing: 6

        Rectangle {
            id: photoFrame
            objectName: "photoFrame"
            Layout.preferredWidth: 168
            Layout.preferredHeight: 168
            radius: 10
            color: Theme.photoPlateBg
            border.width: 1
            border.color: fotoHover.hovered && head.editing ? Theme.accent : Theme.divider

            Behavior on border.color {
                ColorAnimation { duration: 120 }
            }

            CroppedPhoto {
                id: headPhoto
                objectName: "headPhoto"
                anchors.fill: parent
                anchors.margins: 4
                visible: head.shownPhoto !== ""
                source: head.shownPhoto
                cropX: head.shownCropX
                cropY: head.shownCropY
                cropSize: head.shownCropSize
                photoRotation: head.shownRotation
                cornerRadius: 7
                loadWidth: 512
                onFailedChanged: {
                    if (failed)
                        head.shownPhotoUnreadable()
                }
            }

            Label {
                objectName: "photoHint"
                anchors.centerIn: parent
                width: parent.width - 12
                visible: head.shownPhoto === ""
                text: head.editing ? qsTr("Foto vom Aufbau wählen") : qsTr("Kein Foto hinterlegt")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 10
                color: fotoHover.hovered && head.editing ? Theme.accent : Theme.textMuted
            }

            HoverHandler {
                enabled: head.editing
                cursorShape: Qt.PointingHandCursor
            }

            // The frame lights only once the pointer moves onto it: the sheet opens, and turns to
            // editing, under a resting pointer.
            PointerHover {
                id: fotoHover
                item: photoFrame
            }

            TapHandler {
                objectName: "photoTap"
                enabled: head.editing
                onTapped: head.photoChooseRequested()
            }
        }

        RowLayout {
            objectName: "photoButtons"
            Layout.preferredWidth: 168
            spacing: 0
            visible: head.editing && head.shownPhoto !== ""

            Button {
                objectName: "alignButton"
                flat: true
                text: qsTr("Ausrichten …")
                font.pixelSize: 11
                leftPadding: 6
                rightPadding: 6
                onClicked: head.alignRequested()
            }

            Button {
                objectName: "removePhotoButton"
                flat: true
                text: qsTr("Entfernen")
                font.pixelSize: 11
                leftPadding: 6
                rightPadding: 6
                onClicked: head.photoRemoveRequested()
            }
        }

        Label {
            objectName: "photoRefusedHint"
            Layout.preferredWidth: 168
            visible: head.editing && head.refusedPhotoName !== ""
            text: qsTr("„%1“ ist kein lesbares Bild und wurde nicht übernommen.").arg(head.refusedPhotoName)
            // A file name is the user's text: plain, never markup.
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 11
            color: Theme.warning
        }

        Label {
            objectName: "photoFailedHint"
            Layout.preferredWidth: 168
            visible: head.photoFailed
            text: qsTr("Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.")
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: Theme.warning
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Label {
                objectName: "nameHeading"
                Layout.fillWidth: true
                visible: !head.editing
                // The user's own text: plain, never markup.
                textFormat: Text.PlainText
                text: head.profileName
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Theme.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
                // The gap beside "Löschen" keeps it from under the form's buttons; a name
                // wider than what is left goes on in a second line before it is cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            HintTextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                visible: head.editing
                font.pixelSize: 22
                font.bold: true
                hint: qsTr("Name des Teleskops")
                onAccepted: {
                    if (head.nameOk)
                        head.saveRequested()
                }
            }

            // "Löschen" stands left of where the form's two buttons were, so a
            // double click on "Speichern" or "Abbrechen" never reaches it.
            Button {
                objectName: "deleteButton"
                flat: true
                visible: !head.editing
                text: qsTr("Löschen")
                Material.foreground: Theme.error
                onClicked: head.deleteRequested()
            }

            Item {
                objectName: "deleteGap"
                visible: !head.editing
                Layout.preferredWidth: Math.max(0, cancelButton.implicitWidth + saveButton.implicitWidth
                                                   - editButton.implicitWidth)
            }

            Button {
                id: editButton
                objectName: "editButton"
                flat: true
                visible: !head.editing
                text: qsTr("Bearbeiten")
                onClicked: head.editRequested()
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                flat: true
                visible: head.editing
                text: qsTr("Abbrechen")
                onClicked: head.cancelRequested()
            }

            Button {
                id: saveButton
                objectName: "saveButton"
                visible: head.editing
                enabled: head.nameOk
                text: head.creating ? qsTr("Anlegen") : qsTr("Speichern")
                Material.background: Theme.accent
                Material.foreground: "white"
                onClicked: head.saveRequested()
            }
        }

        Label {
            objectName: "subtitleLabel"
            Layout.fillWidth: true
            visible: !head.editing && text !== ""
            textFormat: Text.PlainText
            text: head.subtitleText
            font.pixelSize: 13
            color: Theme.textSecondary
            elide: Text.ElideRight
        }

        Label {
            objectName: "duplicateHint"
            Layout.fillWidth: true
            visible: head.editing && head.nameTaken
            text: qsTr("Ein Teleskop mit diesem Namen gibt es bereits.")
            font.pixelSize: 11
            color: Theme.warning
        }
    }
}
