import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property TeamManagementPage page

    TutorialTarget { targetId: TutorialIds.TeamHubPlayers }

    RtlRow {
        objectName: "statusChips"
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: "بازیکنان"
            bold: true
        }
        Chip {
            visible: text !== ""
            text: root.page.statusChips.injured
            tone: Theme.red
        }
        Chip {
            visible: text !== ""
            text: root.page.statusChips.suspended
            tone: Theme.shadowOf(Theme.red)
        }
        Chip {
            visible: text !== ""
            text: root.page.statusChips.lowEnergy
            tone: Theme.orange
        }
    }
    HorizontalList {
        objectName: "squad"
        implicitHeight: 140
        spacing: 6
        model: root.page.players
        delegate: HubPlayerCard {}
    }
}
