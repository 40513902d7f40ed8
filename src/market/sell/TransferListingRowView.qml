import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One of the team's listings: its ask, the time it has left and the highest offer, which the coach takes or turns
// down.
Rectangle {
    id: root

    required property int index
    required property string playerName
    required property string power
    required property string ask
    required property color askColor
    required property string currency
    required property string status
    required property bool hasOffer
    required property string highestOffer
    required property bool isBusy

    signal acceptClicked
    signal declineClicked
    signal cancelClicked

    objectName: "listing"
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radiusSmall
    color: Theme.white
    border.color: Theme.creamEdge
    Accessible.name: playerName

    RtlColumn {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        RtlRow {
            spacing: Theme.gapSmall

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.playerName
                verbatim: true
                bold: true
            }
            Chip {
                objectName: "power"
                text: "قدرت " + root.power
                size: Theme.textTiny
                tone: Theme.nightRaised
                textColor: Theme.gold
            }
            IconButton {
                objectName: "cancel"
                size: 30
                icon: "close"
                text: "لغو آگهی"
                tone: Theme.red
                enabled: !root.isBusy
                onClicked: root.cancelClicked()
            }
        }
        RtlRow {
            spacing: Theme.gapSmall

            Label {
                text: "قیمت:"
                size: Theme.textSmall
                color: Theme.inkMuted
            }
            CurrencyAmount {
                objectName: "ask"
                Layout.fillWidth: true
                text: root.ask
                currency: root.currency
                color: root.askColor
            }
            Chip {
                objectName: "status"
                visible: text !== ""
                text: root.status
                icon: "timer-outline"
                size: Theme.textTiny
                tone: Theme.sand
                textColor: Theme.inkWarm
            }
        }
        Rectangle {
            objectName: "offer"
            Layout.fillWidth: true
            implicitHeight: 44
            visible: root.hasOffer
            radius: Theme.radiusSmall
            color: Theme.mint

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapSmall
                anchors.rightMargin: Theme.gap
                spacing: Theme.gapSmall

                Chip {
                    objectName: "newOffer"
                    text: "پیشنهاد جدید"
                    size: Theme.textMicro
                    tone: Theme.green
                }
                Label {
                    objectName: "highestOffer"
                    Layout.fillWidth: true
                    text: root.highestOffer
                    bold: true
                    color: root.askColor
                }
                GameButton {
                    objectName: "accept"
                    compact: true
                    implicitHeight: 34
                    text: "قبول"
                    tone: Theme.green
                    enabled: !root.isBusy
                    onClicked: root.acceptClicked()
                }
                GameButton {
                    objectName: "decline"
                    compact: true
                    implicitHeight: 34
                    text: "رد"
                    tone: Theme.red
                    enabled: !root.isBusy
                    onClicked: root.declineClicked()
                }
            }
        }
    }
}
