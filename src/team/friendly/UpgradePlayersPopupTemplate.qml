pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property UpgradePlayersPopup popup

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    Notice {
        Layout.fillWidth: true
        text: "این بازیکن‌ها قوی‌تر شدند!"
        icon: "arm-flex"
        tone: Theme.gold
        size: Theme.textLarge
    }

    VerticalList {
        model: root.popup.players
        spacing: 6
        delegate: Rectangle {
            id: row

            required property int index
            required property playerHolder player
            required property string beforePower

            objectName: "player" + index
            width: ListView.view.width
            height: 56
            radius: Theme.radius
            color: Theme.white
            border.color: Theme.creamEdge

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.gap
                spacing: 6

                PlayerPortrait {
                    objectName: "playerPic"
                    player: row.player
                    radius: Theme.radiusSmall
                }
                Label {
                    Layout.fillWidth: true
                    text: row.player.name
                    verbatim: true
                    bold: true
                }
                Label {
                    text: row.beforePower
                    color: Theme.inkMuted
                }
                Icon {
                    name: "arrow-left-bold"
                    size: Theme.iconSmall
                    color: Theme.green
                }
                Chip {
                    Layout.preferredWidth: 54
                    text: row.player.power
                    tone: Theme.green
                    size: Theme.textBody
                    padding: Theme.gapSmall
                }
            }
        }
    }

    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        text: "عالیه!"
        onClicked: root.popup.Close()
    }
}
