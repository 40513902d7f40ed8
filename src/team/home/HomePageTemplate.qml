import QtQuick
import Kickvale.Ui
import Kickvale.Team

Stadium {
    id: root

    required property HomePage page
    readonly property Item panel: root.page.hasTeam ? teamPanel : noTeamPanel

    anchors.fill: parent

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((Math.min(root.panel.y, root.horizon - 60) - height) / 2) + Theme.gapSmall
        visible: root.panel.y >= height
    }

    NoTeamPanel {
        id: noTeamPanel

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round((root.height - height) / 5)
        x: Theme.marginLarge
        width: root.width - 2 * x
        visible: !root.page.hasTeam
        onPlayClicked: root.page.OnPlayButtonClicked()
    }

    TeamPanel {
        id: teamPanel

        x: 14
        y: Math.min(root.horizon - 48, root.height - height - Theme.margin)
        width: root.width - 2 * x
        visible: root.page.hasTeam
        panel: root.page.withTeamPanel
    }
}
