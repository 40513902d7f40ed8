import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A TransferMyOfferCard: the bid, the time until its answer, and the ways to end it early.
Rectangle {
    id: root

    required property string offerId
    required property string playerName
    required property string amount
    required property color amountColor
    required property string countdown
    required property bool canWithdraw
    required property bool canInstantAnswer
    required property string instantAnswerCost
    required property bool isBusy

    signal withdrawClicked
    signal instantAnswerClicked

    objectName: "myOffer"
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge
    Accessible.name: playerName

    ColumnLayout {
        id: column

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * Theme.margin
        spacing: Theme.gapSmall

        RtlRow {
            spacing: Theme.gap

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.playerName
                verbatim: true
                bold: true
            }
            Label {
                objectName: "amount"
                text: root.amount
                bold: true
                color: root.amountColor
            }
        }
        RtlRow {
            spacing: Theme.gap

            Icon {
                visible: root.countdown !== ""
                name: "timer-sand"
                size: Theme.iconSmall
                color: Theme.inkMuted
            }
            Label {
                objectName: "countdown"
                Layout.fillWidth: true
                text: root.countdown
                size: Theme.textSmall
                color: Theme.inkMuted
            }
            GameButton {
                objectName: "withdraw"
                visible: root.canWithdraw
                enabled: !root.isBusy
                compact: true
                text: "لغو"
                tone: Theme.red
                onClicked: root.withdrawClicked()
            }
            GameButton {
                objectName: "instantAnswer"
                visible: root.canInstantAnswer
                enabled: !root.isBusy
                compact: true
                text: "جواب فوری"
                tone: Theme.amber
                price: root.instantAnswerCost
                onClicked: root.instantAnswerClicked()
            }
        }
    }
}
