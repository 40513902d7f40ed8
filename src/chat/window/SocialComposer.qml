import QtQuick
import Kickvale.Chat

// The composer below the conversation.
Item {
    id: root

    required property SocialPopup popup
}
