pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

// The delegate of a list of ClinicInjuredItems.
Rectangle {
    id: root

    required property playerHolder player
    required property string injuryNote
    required property string matchesLeft
    required property var recoveryPips
    required property string treatCost
    required property string treatCurrency
    property bool canTreat: true

    signal treatClicked

    objectName: "injured"
    implicitHeight: 76
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge

    PlayerPortrait {
        id: portrait

        x: root.width - width - Theme.gap
        y: 6
        size: 54
        player: root.player

        PositionSign {
            anchors.right: parent.right
            y: parent.height - Theme.gap
            player: root.player
        }
        Chip {
            y: parent.height - Theme.gap
            text: root.player.power
            size: Theme.textMicro
            padding: Theme.gapSmall
            radius: 5
        }
    }
    Column {
        anchors.left: treat.right
        anchors.right: portrait.left
        anchors.leftMargin: Theme.gapSmall
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Label {
            width: parent.width
            text: root.player.name
            verbatim: true
            bold: true
        }
        Label {
            width: parent.width
            text: root.injuryNote
            size: Theme.textTiny
            color: Theme.red
        }
        Row {
            anchors.right: parent.right
            layoutDirection: Qt.RightToLeft
            spacing: 2

            Label {
                leftPadding: Theme.gapSmall
                text: root.matchesLeft
                size: Theme.textTiny
                color: Theme.inkMuted
            }
            Repeater {
                model: root.recoveryPips

                Rectangle {
                    required property color modelData

                    y: 5
                    width: 7
                    height: 7
                    radius: 3.5
                    color: modelData
                }
            }
        }
    }
    GameButton {
        id: treat

        objectName: "treat"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        compact: true
        text: "درمان"
        enabled: root.canTreat
        price: root.treatCost
        currency: root.treatCurrency
        onClicked: root.treatClicked()
    }
}
