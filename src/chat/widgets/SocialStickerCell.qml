pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Chat

// One cell of the sticker grid, for a list of SocialStickerItem: the picture and, in the shop, the price with any
// discount below it. The grid gives every cell the same price block, so that the prices of a row line up. The
// picture lies over the tile rather than in it: a cell that can't be pressed still plays its sticker.
Item {
    id: root

    required property int index
    required property string stickerId
    required property string name
    required property var manifest
    required property bool interactable
    required property bool priceShown
    required property string priceText
    required property bool discounted
    required property string originalPriceText
    required property string discountText
    required property bool coin
    required property bool cash
    required property real priceHeight
    required property real priceLabelHeight
    required property real originalPriceHeight
    required property real pictureInset
    required property real pictureBottomInset

    signal stickerClicked(int index)

    objectName: "sticker" + index

    Tile {
        id: tile

        objectName: "tile"
        anchors.fill: parent
        enabled: root.interactable
        Accessible.name: root.name
        onClicked: root.stickerClicked(root.index)
    }
    // Squeezes with the tile under a finger.
    Item {
        anchors.fill: parent
        scale: tile.scale

        Rectangle {
            objectName: "picture"
            anchors.fill: parent
            anchors.leftMargin: root.pictureInset
            anchors.rightMargin: root.pictureInset
            anchors.topMargin: root.pictureInset
            anchors.bottomMargin: root.pictureBottomInset
            radius: Theme.radiusSmall
            color: art.shown ? "transparent" : Theme.sand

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
                manifest: root.manifest
            }
        }
        // Clear of the tile's rounded corner.
        Chip {
            objectName: "discount"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: Theme.gapSmall
            anchors.leftMargin: Theme.gap
            visible: root.discounted
            text: root.discountText
            tone: Theme.red
            size: Theme.textTiny
            padding: Theme.gapSmall
        }
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            height: root.priceHeight
            visible: root.priceShown

            Label {
                objectName: "originalPrice"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 12.8
                height: root.originalPriceHeight
                visible: root.discounted
                text: root.originalPriceText
                size: Theme.textSmall
                color: Theme.inkMuted
                centered: true
                verticalAlignment: Text.AlignVCenter

                // The price before the discount, struck through.
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.contentWidth
                    height: 1
                    color: Theme.inkMuted
                }
            }
            Item {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: price.width + (icon.visible ? icon.width + Theme.gapSmall : 0)
                height: root.priceLabelHeight

                Label {
                    id: price

                    objectName: "price"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 24)
                    text: root.priceText
                    size: 12
                    bold: true
                    wraps: true
                    maximumLineCount: 2
                }
                Art {
                    id: icon

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.coin || root.cash
                    source: root.cash ? "cash.svg" : "coin.svg"
                    size: 17
                }
            }
        }
    }
}
