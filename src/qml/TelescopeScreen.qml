import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the profile sheet of one telescope (an empty `profileId` creates a new one): an
// opaque page that swallows every pointer event.
Rectangle {
    id: telescopeScreen

    property string profileId: ""

    signal collimateRequested()
    signal closed()
    signal createdProfile(string profileId)

    anchors.fill: parent
    color: Theme.settingsPanelBg

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Button {
        anchors.centerIn: parent
        visible: telescopeScreen.profileId !== ""
        text: qsTr("Kollimieren")
        onClicked: telescopeScreen.collimateRequested()
    }
}
