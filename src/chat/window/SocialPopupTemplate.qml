import QtQuick
import QtQuick.Layouts
import Kickvale.Chat

// The chat window: the rooms page or one room's conversation.
SocialSheet {
    id: root

    required property SocialPopup popup

    fullHeight: true

    SocialRoomsPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.popup.page === SocialPopup.Rooms
        popup: root.popup
    }
    SocialChatPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.popup.page === SocialPopup.Chat
        popup: root.popup
    }
}
