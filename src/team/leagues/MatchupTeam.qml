import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A team's crest over its name, its coach and its power.
Column {
    id: root

    required property matchupSide side
    property bool compact: false

    spacing: compact ? 0 : 2

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        size: root.compact ? 40 : 72
        url: root.side.logoUrl
        placeholder: "blank-crest.svg"
    }
    Label {
        objectName: "name"
        width: root.width
        text: root.side.name
        verbatim: true
        size: root.compact ? Theme.textBody : Theme.textLarge
        bold: true
        centered: true
    }
    // Keeps its height without a coach, so that both sides stay level.
    Item {
        width: root.width
        height: root.compact ? 22 : 24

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
        visible: text !== ""
        text: root.side.power
        size: root.compact ? Theme.textTiny : Theme.textSmall
    }
}
