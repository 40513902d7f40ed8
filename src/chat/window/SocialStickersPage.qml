pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The coach's stickers, to send one to the room, and the shop, to buy more.
RtlColumn {
    id: root

    required property SocialPopup popup

    spacing: Theme.gap

    Tabs {
        objectName: "stickerTabs"
        Layout.fillWidth: true
        titles: ["مجموعهٔ من", "فروشگاه"]
        currentIndex: root.popup.shop ? 1 : 0
        onActivated: index => root.popup.OnStickerTabClicked(index === 1)
    }
    Notice {
        objectName: "stickerHint"
        Layout.fillWidth: true
        visible: root.popup.stickerHintShown
        icon: "lock-outline"
        text: root.popup.stickerHint
        wraps: true
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.popup.emptyShown
        onWidthChanged: root.popup.OnStickerAreaResized(width)

        GridView {
            id: grid

            // Each cell keeps its spacing on its right, so the view reaches one spacing past the padding there.
            objectName: "stickerGrid"
            anchors.fill: parent
            anchors.leftMargin: root.popup.stickerGridPadding / 2
            anchors.rightMargin: root.popup.stickerGridPadding / 2 - root.popup.stickerGridSpacing
            clip: true
            topMargin: root.popup.stickerGridPadding / 2
            bottomMargin: root.popup.stickerGridPadding / 2
            layoutDirection: Qt.RightToLeft
            cellWidth: root.popup.stickerCellWidth + root.popup.stickerGridSpacing
            cellHeight: root.popup.stickerCellHeight + root.popup.stickerGridSpacing
            boundsBehavior: Flickable.StopAtBounds
            model: root.popup.stickers
            delegate: SocialStickerCell {
                width: root.popup.stickerCellWidth
                height: root.popup.stickerCellHeight
                onStickerClicked: index => root.popup.OnStickerClicked(index)
            }
        }
    }
    GameButton {
        objectName: "moreStickers"
        Layout.alignment: Qt.AlignHCenter
        visible: root.popup.hasMoreStickers && !root.popup.emptyShown
        compact: true
        icon: "chevron-down"
        text: "استیکرهای بیشتر"
        tone: Theme.blue
        onClicked: root.popup.OnMoreStickersClicked()
    }
    EmptyState {
        objectName: "empty"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.popup.emptyShown
        icon: root.popup.shop ? "storefront-outline" : "sticker-emoji"
        text: root.popup.emptyText
    }
}
