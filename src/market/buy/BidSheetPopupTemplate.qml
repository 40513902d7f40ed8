import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team
import Kickvale.Market

Sheet {
    id: root

    required property BidSheetPopup popup

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    RtlRow {
        spacing: Theme.margin

        PlayerPortrait {
            size: 72
            radius: Theme.radiusSmall
            player: root.popup.player
            failurePrefix: "Failed to load market player image "
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.popup.player.name
                verbatim: true
                bold: true
                size: Theme.textLarge
            }
            RtlRow {
                spacing: Theme.gapSmall

                Chip {
                    objectName: "position"
                    text: root.popup.player.position
                    tone: root.popup.player.positionColor.valid ? root.popup.player.positionColor : Theme.neutral
                    textColor: Theme.white
                }
                Chip {
                    objectName: "power"
                    text: "قدرت: " + root.popup.player.power
                    tone: Theme.nightRaised
                }
                Label {
                    objectName: "age"
                    text: root.popup.age
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: info.implicitHeight + 2 * Theme.gap
        radius: Theme.radiusSmall
        color: Theme.sand

        ColumnLayout {
            id: info

            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gapSmall

            RtlRow {
                Label {
                    Layout.fillWidth: true
                    text: "قیمت خرید فوری"
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
                Label {
                    objectName: "previousPrice"
                    visible: text !== ""
                    text: root.popup.previousPrice
                    size: Theme.textSmall
                    color: Theme.inkMuted
                    font.strikeout: true
                }
                Label {
                    objectName: "price"
                    text: root.popup.price
                    bold: true
                    color: root.popup.priceColor
                }
            }
            Label {
                objectName: "highestOffer"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.popup.highestOffer
                size: Theme.textSmall
            }
            RtlRow {
                visible: root.popup.deadline !== ""
                spacing: Theme.gapSmall

                Icon {
                    name: "timer-outline"
                    size: Theme.iconSmall
                    color: Theme.red
                }
                Label {
                    objectName: "deadline"
                    Layout.fillWidth: true
                    text: root.popup.deadline
                    size: Theme.textSmall
                    bold: true
                    color: Theme.red
                }
            }
        }
    }
    ColumnLayout {
        objectName: "bidSection"
        visible: root.popup.canOffer
        spacing: Theme.gapSmall

        RtlRow {
            spacing: Theme.gap

            IconButton {
                objectName: "plus"
                enabled: root.popup.canRaise
                icon: "plus-thick"
                text: "افزایش پیشنهاد"
                tone: Theme.green
                size: Theme.touchSize
                onClicked: root.popup.OnPlusClicked()
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize
                radius: Theme.radiusSmall
                color: Theme.white
                border.color: Theme.creamEdge

                Label {
                    objectName: "bid"
                    anchors.fill: parent
                    text: root.popup.bid
                    bold: true
                    size: Theme.textTitle
                    centered: true
                }
            }
            IconButton {
                objectName: "minus"
                enabled: root.popup.canLower
                icon: "minus-thick"
                text: "کاهش پیشنهاد"
                tone: Theme.red
                size: Theme.touchSize
                onClicked: root.popup.OnMinusClicked()
            }
        }
        RtlRow {
            Label {
                objectName: "minimum"
                Layout.fillWidth: true
                text: root.popup.minimum
                size: Theme.textSmall
                color: Theme.inkMuted
            }
            Label {
                objectName: "balance"
                text: root.popup.balance
                size: Theme.textSmall
                color: Theme.inkMuted
            }
        }
        Label {
            objectName: "stepHint"
            Layout.fillWidth: true
            text: root.popup.stepHint
            size: Theme.textSmall
            color: Theme.inkWarm
            wraps: true
            centered: true
        }
    }
    Label {
        objectName: "auctionInfo"
        Layout.fillWidth: true
        text: root.popup.auctionInfo
        size: Theme.textSmall
        color: Theme.inkMuted
        wraps: true
        centered: true
    }
    RtlRow {
        spacing: Theme.gap

        GameButton {
            objectName: "submit"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.popup.canOffer
            enabled: root.popup.canAct
            text: "ثبت پیشنهاد"
            icon: "gavel"
            tone: Theme.blue
            onClicked: root.popup.OnSubmitClicked()
        }
        GameButton {
            objectName: "instantBuy"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: root.popup.canAct
            text: "خرید فوری"
            icon: "lightning-bolt"
            onClicked: root.popup.OnInstantBuyClicked()
        }
    }
}
