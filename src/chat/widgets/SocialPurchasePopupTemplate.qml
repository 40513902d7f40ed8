import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The sticker to buy, its price, and the one button that buys it.
SocialSheet {
    id: root

    readonly property SocialPurchasePopup purchase: root.popup as SocialPurchasePopup

    Rectangle {
        objectName: "preview"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 132
        Layout.preferredHeight: 132
        radius: Theme.radius
        color: art.shown ? "transparent" : Theme.sand
        border.color: art.shown ? "transparent" : Theme.creamEdge

        Icon {
            anchors.centerIn: parent
            visible: !art.shown
            name: "sticker-emoji"
            size: Theme.iconLarge
            color: Theme.creamShade
        }
        StickerAssetLoaderView {
            id: art

            objectName: "stickerArt"
            anchors.fill: parent
            anchors.margins: Theme.gap
            manifest: root.purchase.manifest
        }
    }
    RtlRow {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Label {
            objectName: "price"
            text: root.purchase.price
            size: Theme.textLarge
            bold: true
            color: Theme.ink
        }
        Label {
            objectName: "oldPrice"
            visible: root.purchase.oldPriceShown
            text: root.purchase.oldPrice
            size: Theme.textBody
            color: Theme.inkMuted

            // The price before the discount, struck through.
            Rectangle {
                anchors.centerIn: parent
                width: parent.contentWidth
                height: 1
                color: Theme.inkMuted
            }
        }
        Chip {
            objectName: "discount"
            visible: root.purchase.discountShown
            text: root.purchase.discount
            tone: Theme.red
            size: Theme.textSmall
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        enabled: root.purchase.confirmEnabled
        text: root.purchase.confirmLabel
        tone: Theme.green
        onClicked: root.purchase.OnConfirmClicked()
    }
}
