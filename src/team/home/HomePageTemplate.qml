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

    // The offers' button below the header, while there are offers.
    FeatureSlot {
        id: offers

        objectName: "offersSlot"
        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
        name: "homeOffers"
    }

    // Between the offers' button and the panel, smaller where that leaves it less room.
    Logo {
        readonly property real above: offers.visible ? offers.y + offers.height + Theme.gapSmall : 0
        readonly property real room: Math.min(root.panel.y, root.horizon - 60) - above

        anchors.horizontalCenter: parent.horizontalCenter
        y: above + Math.round((room - height) / 2) + Theme.gapSmall
        size: offers.visible ? Math.min(46, Math.floor(room / 2.2)) : 46
        visible: root.panel.y - above >= height && size >= 24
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
