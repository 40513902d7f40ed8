import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The chat window: the rooms page, one room's conversation with a way back to the rooms, or the stickers to send
// to the room and to buy.
SocialSheet {
    id: root

    readonly property SocialPopup window: root.popup as SocialPopup

    layout.fitContentHeight: false

    SocialRoomsPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.window.page === SocialPopup.Rooms
        popup: root.window
    }
    SocialChatPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.window.page === SocialPopup.Chat
        popup: root.window
    }
    SocialStickersPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.window.page === SocialPopup.Stickers
        popup: root.window
    }
    IconButton {
        objectName: "back"
        parent: root
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 26 - height / 2
        visible: root.window.page !== SocialPopup.Rooms
        icon: "arrow-right"
        iconSize: 20
        text: "بازگشت"
        color: Theme.white
        onClicked: root.window.OnBackClicked()
    }
}
