import QtQuick
import Kickvale.Ui
import Kickvale.Team

Column {
    id: root

    required property nextMatchSide side

    spacing: 2

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 72
        url: root.side.logoUrl
        placeholder: "blank-crest.svg"
    }
    Label {
        objectName: "name"
        width: root.width
        text: root.side.name
        verbatim: true
        size: Theme.textLarge
        bold: true
        centered: true
    }
    // Keeps its height without a coach, so that both sides stay level.
    Item {
        width: root.width
        height: 24

        CoachBadge {
            objectName: "coach"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            coach: root.side.coach
        }
    }
    Chip {
        objectName: "power"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.side.power
        size: Theme.textSmall
    }
}
