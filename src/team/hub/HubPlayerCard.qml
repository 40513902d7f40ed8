import QtQuick
import Kickvale.Ui
import Kickvale.Team

Rectangle {
    id: root

    required property playerHolder player
    required property playerConditionView condition

    objectName: "player"
    width: 86
    height: 134
    radius: Theme.radiusSmall
    color: Theme.white
    border.color: condition.cardEdge

    PlayerPortrait {
        id: portrait

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 66
        player: root.player
        locked: root.condition.isLocked
        lockOffset: -10
    }
    PositionSign {
        x: Theme.gapSmall
        y: Theme.gapSmall
        player: root.player
    }
    Rectangle {
        id: nameBar

        anchors.top: portrait.bottom
        x: 1
        width: root.width - 2
        height: 20
        color: root.condition.nameBar

        Label {
            anchors.centerIn: parent
            width: parent.width - Theme.gapSmall
            text: root.player.name
            verbatim: true
            size: Theme.textTiny
            bold: true
            centered: true
            color: Theme.white
        }
    }
    PlayerStateChips {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: nameBar.top
        anchors.bottomMargin: 1
        spacing: 1
        condition: root.condition
    }
    Label {
        anchors.top: nameBar.bottom
        width: root.width
        text: root.player.power
        bold: true
        centered: true
        color: Theme.nightRaised
    }
    EnergyBar {
        x: 6
        y: root.height - height - 5
        width: root.width - 2 * x
        condition: root.condition
    }
}
