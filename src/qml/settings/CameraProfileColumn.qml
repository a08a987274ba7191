import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The drawer's camera-profile column: the selected camera and telescope, what the profile
// restores on connect, the saved image centre, and saving or removing the profile.
ColumnLayout {
    id: profileColumn

    // The drawer's text sizes.
    required property int labelSize
    required property int valueSize

    readonly property bool cameraSelected: Collimation.selectedCameraName !== ""
    readonly property bool hasValue: Collimation.profileCenterX > 0 && Collimation.profileCenterY > 0

    spacing: 4

    SectionLabel {
        Layout.fillWidth: true
        text: qsTr("Kamera-Profil")
    }

    Label {
        objectName: "cameraLine"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: profileColumn.cameraSelected ? Collimation.selectedCameraName
                                           : qsTr("Keine Kamera ausgewählt")
        font.pixelSize: profileColumn.valueSize
        color: profileColumn.cameraSelected ? Theme.text : Theme.textDisabled
        elide: Text.ElideRight
    }

    Label {
        objectName: "telescopeLine"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: Collimation.workingWithoutProfile ? qsTr("ohne Teleskop") : Profiles.activeName
        font.pixelSize: profileColumn.labelSize
        color: Theme.textMuted
        elide: Text.ElideRight
    }

    OptionCheckBox {
        objectName: "restoreOnConnectBox"
        font.pixelSize: profileColumn.valueSize
        text: qsTr("Kameraeinstellungen wiederherstellen")
        enabled: profileColumn.cameraSelected
        checked: Collimation.profileRestoreOnConnect
        onToggled: Collimation.profileRestoreOnConnect = checked
    }

    OptionCheckBox {
        objectName: "restoreCalibrationBox"
        font.pixelSize: profileColumn.valueSize
        text: qsTr("Kalibrierung wiederherstellen")
        enabled: profileColumn.cameraSelected
        checked: Collimation.profileRestoreCalibration
        onToggled: Collimation.profileRestoreCalibration = checked
    }

    RowLayout {
        objectName: "savedCentreRow"
        visible: Collimation.profileExists
        Layout.fillWidth: true
        spacing: 6

        Label {
            text: qsTr("Gespeicherte Bildmitte:")
            font.pixelSize: profileColumn.labelSize
            color: Theme.textMuted
        }

        Label {
            objectName: "savedCentreValue"
            Layout.alignment: Qt.AlignVCenter
            // Two decimals with a point in every language, as the live view shows it.
            text: profileColumn.hasValue
                  ? Collimation.profileCenterX.toFixed(2) + " / " + Collimation.profileCenterY.toFixed(2)
                  : qsTr("noch nicht gespeichert")
            font.pixelSize: profileColumn.labelSize
            color: Collimation.profileCalibrated ? Theme.textTableHeader
                                                 : profileColumn.hasValue ? Theme.text : Theme.textDisabled
        }

        Item {
            Layout.fillWidth: true
        }
    }

    RowLayout {
        Layout.topMargin: 2
        spacing: 6

        Button {
            objectName: "saveProfileButton"
            flat: true
            text: Collimation.profileExists ? qsTr("Profil aktualisieren") : qsTr("Profil speichern")
            font.pixelSize: profileColumn.valueSize - 1
            Material.foreground: Theme.accent
            enabled: profileColumn.cameraSelected
            onClicked: Collimation.saveCameraProfile()
        }

        Button {
            objectName: "deleteProfileButton"
            flat: true
            visible: Collimation.profileExists
            text: qsTr("Löschen")
            font.pixelSize: profileColumn.valueSize - 1
            Material.foreground: Theme.textMuted
            onClicked: Collimation.clearCameraProfile()
        }
    }
}
