import QtQuick
import KlarVis
import "../js/BreadcrumbRules.js" as BreadcrumbRules

// Where the user stands: "Teleskope" › telescope › "Kollimieren", with links back up.
Row {
    id: breadcrumb

    required property string page
    required property bool withoutProfile
    required property string name

    signal overviewTapped()
    signal nameTapped()

    readonly property bool nameActive: BreadcrumbRules.nameActive(page, withoutProfile)

    spacing: 9

    Text {
        id: overviewLink
        objectName: "overviewLink"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("Main", "Teleskope")
        font.pixelSize: 13
        color: overviewHover.hovered ? Theme.text : Theme.textSecondary

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
        HoverHandler {
            id: overviewHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: breadcrumb.overviewTapped()
        }
    }

    Text {
        objectName: "firstArrow"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.name !== ""
        text: "›"
        font.pixelSize: 13
        color: Theme.dividerStrong
    }

    Text {
        id: nameItem
        objectName: "nameItem"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.name !== ""
        width: Math.min(implicitWidth, 300)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: breadcrumb.name
        font.pixelSize: 13
        font.bold: BreadcrumbRules.nameBold(breadcrumb.page)
        color: BreadcrumbRules.nameBold(breadcrumb.page) || (breadcrumb.nameActive && nameHover.hovered)
               ? Theme.text : Theme.textSecondary

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
        HoverHandler {
            id: nameHover
            enabled: breadcrumb.nameActive
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            enabled: breadcrumb.nameActive
            onTapped: breadcrumb.nameTapped()
        }
    }

    Text {
        objectName: "secondArrow"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.page === "collimation"
        text: "›"
        font.pixelSize: 13
        color: Theme.dividerStrong
    }

    Text {
        objectName: "currentStep"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.page === "collimation"
        text: qsTranslate("Main", "Kollimieren")
        font.pixelSize: 13
        font.bold: true
        color: Theme.text
    }
}
