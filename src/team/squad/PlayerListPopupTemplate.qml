pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property PlayerListPopup popup

    title: "بازیکن‌های تیم"
    onCloseClicked: root.popup.Close()

    EmptyState {
        visible: list.count === 0
        icon: "account-group"
        text: "این تیم هنوز بازیکنی نداره."
    }

    VerticalList {
        id: list

        spacing: 6
        model: root.popup.players

        delegate: Tile {
            id: row

            required property int index
            required property string playerId
            required property playerHolder player
            required property int playerNumber
            required property int playerAge

            objectName: "player" + row.index
            width: ListView.view.width
            Accessible.name: row.player.name
            onClicked: root.popup.OnPlayerClicked(row.playerId)

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.gap

                PlayerPortrait {
                    size: 48
                    player: row.player
                    failurePrefix: "Failed to Load player image "
                }
                RtlColumn {
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: row.player.name
                        verbatim: true
                        bold: true
                    }
                    Label {
                        text: "شماره " + row.playerNumber + "، " + row.playerAge + " ساله"
                        size: Theme.textSmall
                        color: Theme.inkMuted
                    }
                }
                PositionSign {
                    Layout.preferredWidth: 38
                    player: row.player
                    size: Theme.textTiny
                }
                Label {
                    Layout.preferredWidth: 42
                    text: row.player.power
                    size: Theme.textTitle
                    bold: true
                    centered: true
                    color: Theme.nightRaised
                }
            }
        }
    }
}
