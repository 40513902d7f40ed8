import QtQuick
import Kickvale.Ui
import Kickvale.Chat

// The menu header's chat button, with a red count of the unread messages over its corner.
Item {
    id: root

    required property SocialChatEntry content

    implicitHeight: Theme.touchSize

    IconButton {
        objectName: "chat"
        anchors.fill: parent
        icon: "forum"
        text: "چت لیگ"
        onClicked: root.content.OpenChat()
    }

    Chip {
        objectName: "unreadBadge"
        anchors.top: parent.top
        anchors.topMargin: 2
        x: -Theme.gapSmall
        height: 18
        width: Math.max(height, implicitWidth)
        padding: 5
        radius: height / 2
        tone: Theme.red
        border.color: Theme.white
        border.width: 1.5
        visible: root.content.badgeShown
        text: root.content.unreadText
    }
}
