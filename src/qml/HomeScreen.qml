import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the overview of all telescopes: an opaque page that swallows every pointer event.
Rectangle {
    id: homeScreen

    signal openRequested(string profileId)
    signal createRequested()
    signal collimateRequested()

    anchors.fill: parent
    color: Theme.settingsPanelBg

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Button {
            text: qsTr("Neues Teleskop")
            onClicked: homeScreen.createRequested()
        }

        Button {
            text: qsTr("Ohne Profil kollimieren")
            onClicked: homeScreen.collimateRequested()
        }
    }
}
