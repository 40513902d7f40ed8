import QtQuick
import Kickvale.Ui
import Kickvale.Team

Stadium {
    id: root

    required property HomePage page
    readonly property Item panel: root.page.hasTeam ? teamPanel : noTeamPanel
    readonly property real panelRise: 48 // The panel's top stands this far above the pitch.

    anchors.fill: parent
    // On a tall canvas the panel stays within the thumb's reach, and the stands come down with it.
    horizon: root.page.hasTeam ? Math.max(root.standsHeight, teamPanel.y + root.panelRise) : root.standsHeight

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
        y: root.height - height - Theme.margin
        width: root.width - 2 * x
        visible: root.page.hasTeam
        panel: root.page.withTeamPanel
    }
}
