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
    // The name's width at most; a narrow window gives it less, and it is elided.
    property real nameLimit: 300
    // The width of every item but the name, with the gaps between the items shown.
    readonly property real fixedWidth: {
        const withName = name !== ""
        const withStep = page === "collimation"
        const count = 1 + (withName ? 2 : 0) + (withStep ? 2 : 0)
        return overviewLink.implicitWidth + (withName ? firstArrow.implicitWidth : 0)
                + (withStep ? secondArrow.implicitWidth + currentStep.implicitWidth : 0)
                + (count - 1) * spacing
    }
    // The width that shows the name whole, up to its limit of 300 px.
    readonly property real wholeWidth: Math.ceil(fixedWidth + (name !== "" ? Math.min(nameItem.implicitWidth, 300) : 0))
    // The least width that still shows every item, with the name cut to a few letters.
    readonly property real leastWidth: fixedWidth + (name !== "" ? Math.min(nameItem.implicitWidth, 48) : 0)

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
        // The handler gives the cursor; the look waits for the pointer's own move, since a page
        // change or a language switch lays the crumbs out anew under a resting pointer.
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        Item {
            id: overviewArea
            anchors.fill: parent
        }
        PointerHover {
            id: overviewHover
            item: overviewArea
        }
        TapHandler {
            onTapped: breadcrumb.overviewTapped()
        }
    }

    Text {
        id: firstArrow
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
        width: Math.min(implicitWidth, breadcrumb.nameLimit)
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
            enabled: breadcrumb.nameActive
            cursorShape: Qt.PointingHandCursor
        }
        Item {
            id: nameArea
            anchors.fill: parent
        }
        PointerHover {
            id: nameHover
            item: nameArea
        }
        TapHandler {
            enabled: breadcrumb.nameActive
            onTapped: breadcrumb.nameTapped()
        }
    }

    Text {
        id: secondArrow
        objectName: "secondArrow"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.page === "collimation"
        text: "›"
        font.pixelSize: 13
        color: Theme.dividerStrong
    }

    Text {
        id: currentStep
        objectName: "currentStep"
        anchors.verticalCenter: parent.verticalCenter
        visible: breadcrumb.page === "collimation"
        text: qsTranslate("Main", "Kollimieren")
        font.pixelSize: 13
        font.bold: true
        color: Theme.text
    }
}
