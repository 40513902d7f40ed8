pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property TrainingPlayerPickerPopup popup

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    VerticalList {
        model: root.popup.players

        delegate: Tile {
            id: row

            required property int index
            required property playerHolder player
            required property playerConditionView condition
            required property string positionPenalty

            objectName: "player" + index
            width: ListView.view.width
            height: 68
            Accessible.name: player.name
            onClicked: root.popup.OnPlayerClicked(index)

            TutorialTarget { targetId: row.index === root.popup.tutorialRow ? TutorialIds.TrainingPickerFirstPlayer : "" }

            Rectangle {
                id: photoFrame

                x: row.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: width
                radius: Theme.radiusSmall
                color: Theme.sand
                border.color: row.condition.cardEdge
                border.width: 2

                PlayerPortrait {
                    anchors.centerIn: parent
                    size: photoFrame.width - 2 * photoFrame.border.width
                    radius: photoFrame.radius - photoFrame.border.width
                    player: row.player
                    locked: row.condition.isLocked
                }
            }
            Label {
                id: name

                anchors.left: power.right
                anchors.right: photoFrame.left
                anchors.margins: Theme.gap
                y: Theme.gap
                text: row.player.name
                verbatim: true
                bold: true
            }
            Row {
                anchors.right: name.right
                y: 46 - height / 2
                layoutDirection: Qt.RightToLeft
                spacing: 6

                PositionSign {
                    anchors.verticalCenter: parent.verticalCenter
                    player: row.player
                }
                EnergyBar {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76
                    condition: row.condition
                }
                PlayerStateChips {
                    anchors.verticalCenter: parent.verticalCenter
                    condition: row.condition
                }
            }
            Chip {
                id: power

                objectName: "power"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                text: row.player.power
                textColor: Theme.gold
                size: Theme.textLarge
                padding: Theme.gapSmall
            }
            Chip {
                anchors.horizontalCenter: power.horizontalCenter
                y: power.y + power.height - Theme.gapSmall
                visible: text !== ""
                text: row.positionPenalty
                icon: "arrow-down-bold"
                tone: Theme.red
                size: Theme.textMicro
                padding: Theme.gapSmall
            }
        }
    }
}
