import QtQuick
import QtQuick.Layouts
import Kickvale.Chat

// One room's conversation, newest at the bottom, with the composer below it.
Item {
    id: root

    required property SocialPopup popup

    SocialComposer {
        popup: root.popup
        width: root.width
        anchors.bottom: root.bottom
    }
}
