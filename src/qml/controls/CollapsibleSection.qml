import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// A foldable group of a settings pane. Only the clipping box changes height, so the content
// never reflows while it opens or closes.
ColumnLayout {
    id: root

    property string title: ""
    property string persistKey: ""
    property bool defaultCollapsed: false
    property int topPadding: 8
    property bool separator: true
    property bool contentEnabled: true
    // Read once at creation; a binding to the settings would break at the first toggle.
    property bool expanded: true
    default property alias content: contentColumn.data
    property alias headerRight: extraRow.data

    // The folded state read at creation must not animate.
    property bool _animated: false

    function toggle() {
        expanded = !expanded
        if (persistKey !== "")
            Settings.setSectionCollapsed(persistKey, !expanded)
    }

    spacing: 4

    Component.onCompleted: {
        expanded = !(persistKey !== "" ? Settings.sectionCollapsed(persistKey, defaultCollapsed)
                                       : defaultCollapsed)
        _animated = true
    }

    Rectangle {
        id: divider
        objectName: "divider"
        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: 1
        color: Theme.dividerMid
        visible: root.separator
    }

    Item {
        id: header
        objectName: "header"
        Layout.fillWidth: true
        Layout.topMargin: root.topPadding
        implicitHeight: headerRow.implicitHeight

        MouseArea {
            id: headerMouse
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggle()
        }

        RowLayout {
            id: headerRow
            objectName: "headerRow"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 4

            ToolButton {
                id: chevron
                objectName: "chevron"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 24
                implicitHeight: 24
                padding: 0
                icon.source: "qrc:/icon_chevron.svg"
                icon.width: 18
                icon.height: 18
                icon.color: root.expanded ? Theme.text : Theme.textMuted
                rotation: root.expanded ? 0 : -90
                onClicked: root.toggle()

                Behavior on rotation {
                    enabled: root._animated
                    NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
                }
            }

            SectionLabel {
                id: titleLabel
                objectName: "titleLabel"
                Layout.fillWidth: true
                text: root.title
            }

            Row {
                id: extraRow
                objectName: "extraRow"
                Layout.alignment: Qt.AlignVCenter
                spacing: 6
            }
        }
    }

    Item {
        id: contentBox
        objectName: "contentBox"
        Layout.fillWidth: true
        clip: true
        implicitHeight: root.expanded ? contentColumn.implicitHeight : 0
        visible: implicitHeight > 0.5

        Behavior on implicitHeight {
            enabled: root._animated
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            id: contentColumn
            objectName: "contentColumn"
            width: contentBox.width
            height: implicitHeight
            spacing: 8
            enabled: root.contentEnabled
            visible: contentBox.height > 0
        }
    }
}
