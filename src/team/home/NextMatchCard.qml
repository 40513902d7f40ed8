import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// The home side is on the left.
Card {
    id: root

    required property TeamPanelController panel

    objectName: "nextMatchPanel"
    title: root.panel.isLive ? "بازی شروع شده!" : "بازی بعدی"
    tone: root.panel.isLive ? Theme.red : Theme.green
    padding: Theme.gap

    Item {
        Layout.fillWidth: true
        implicitHeight: leftTeam.height + Theme.gapSmall

        MatchupTeam {
            id: leftTeam

            objectName: "leftTeam"
            y: Theme.gapSmall
            width: (parent.width - 48) / 2
            side: root.panel.leftTeam
        }
        MatchupTeam {
            objectName: "rightTeam"
            anchors.right: parent.right
            y: leftTeam.y
            width: leftTeam.width
            side: root.panel.rightTeam
        }
        Label {
            id: versus

            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            text: "VS"
            size: Theme.textHuge
            weight: Font.Black
            color: Theme.creamShade
        }
        Chip {
            objectName: "liveBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: versus.top
            visible: root.panel.isLive
            text: "زنده"
            icon: "access-point"
            tone: Theme.red
        }
    }

    Notice {
        objectName: "timeRemainToMatch"
        Layout.fillWidth: true
        text: root.panel.timeRemainToMatch
        icon: "timer-outline"
    }
}
