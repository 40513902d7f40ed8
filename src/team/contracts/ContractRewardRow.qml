import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Rectangle {
    id: root

    required property contractRewardRowView reward
    property alias title: caption.text
    property alias icon: symbol.name
    property alias tone: disc.color

    Layout.fillWidth: true
    implicitHeight: 72
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        Rectangle {
            id: disc

            implicitWidth: Theme.touchSize
            implicitHeight: Theme.touchSize
            radius: width / 2

            Icon {
                id: symbol

                anchors.centerIn: parent
            }
        }
        RtlColumn {
            spacing: Theme.gapSmall

            Label {
                id: caption

                Layout.fillWidth: true
                color: Theme.inkMuted
            }
            RtlRow {
                spacing: Theme.marginLarge

                CurrencyAmount {
                    objectName: "coins"
                    Layout.minimumWidth: 64
                    text: root.reward.coins
                    verbatim: true
                    size: Theme.textLarge
                }
                CurrencyAmount {
                    objectName: "cash"
                    text: root.reward.cash
                    currency: "cash"
                    size: Theme.textLarge
                }
            }
        }
    }
}
