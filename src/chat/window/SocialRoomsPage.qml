import QtQuick
import Kickvale.Chat

// The coach's rooms, live and archived.
Item {
    id: root

    required property SocialPopup popup
}
