pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// One row of a room's conversation, for a list of SocialMessageItem: the coach's own bubbles on the right, the other
// coaches' on the left with their names, and the room's own lines in the middle. A sticker shows a plain box.
Item {
    id: root

    required property string key
    required property bool isSystem
    required property bool isOwn
    required property string authorName
    required property string authorPlayerId
    required property string avatarUrl
    required property string body
    required property bool isRemoved
    required property bool isSticker
    required property string metadata
    required property bool isEdited
    required property bool isPending
    required property bool isFailed
    required property string replyToId
    required property string quote

    readonly property real avatarSize: 34
    readonly property real widestBubble: width - avatarSize - 2 * Theme.gap - 36
    readonly property real bubblePadding: 10

    signal messageClicked(string key)
    signal authorClicked(string playerId)
    signal quoteClicked(string replyToId)

    width: ListView.view ? ListView.view.width : 0
    implicitHeight: (root.isSystem ? systemLine.height : Math.max(bubble.height, root.avatarSize)) + Theme.gap
    Accessible.name: root.body

    Rectangle {
        id: systemLine

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap / 2
        visible: root.isSystem
        width: systemLabel.width + 2 * Theme.margin
        height: systemLabel.height + Theme.gap
        radius: height / 2
        color: Theme.glass

        Label {
            id: systemLabel

            objectName: "systemLine"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), root.width * 0.8)
            text: root.isSystem ? root.body : ""
            size: Theme.textSmall
            color: Theme.mist
            centered: true
            wraps: true
        }
    }

    Pressable {
        id: avatar

        objectName: "avatar"
        x: root.isOwn ? root.width - width : 0
        visible: !root.isSystem
        width: root.avatarSize
        height: root.avatarSize
        enabled: root.authorPlayerId !== ""
        Accessible.name: root.authorName
        onClicked: root.authorClicked(root.authorPlayerId)

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.nightBright
        }
        Picture {
            anchors.fill: parent
            anchors.margins: 2
            url: root.isSystem ? "" : root.avatarUrl
            radius: width / 2
            crop: true
            placeholder: "blank-portrait.svg"
        }
    }

    Pressable {
        id: bubble

        readonly property real contentWidth: Math.max(root.isSticker ? sticker.width : bodyLabel.implicitWidth,
                                                      root.isOwn ? 0 : authorLabel.implicitWidth,
                                                      footer.implicitWidth)
        readonly property real innerWidth: width - 2 * root.bubblePadding

        objectName: "message"
        visible: !root.isSystem
        x: root.isOwn ? root.width - root.avatarSize - Theme.gap - width : root.avatarSize + Theme.gap
        width: Math.min(root.widestBubble, Math.max(contentWidth + 2 * root.bubblePadding, 96,
                                                    root.replyToId !== "" ? root.widestBubble * 0.7 : 0))
        height: column.height + 2 * root.bubblePadding - 6
        enabled: !root.isRemoved
        pressScaleFactor: 0.98
        Accessible.name: root.body
        onClicked: root.messageClicked(root.key)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.isOwn ? Theme.ownMessage : Theme.white
            border.color: root.isFailed ? Theme.red : "transparent"
            border.width: 1.5
        }

        Column {
            id: column

            x: root.bubblePadding
            y: root.bubblePadding - 2
            width: bubble.innerWidth
            spacing: Theme.gapSmall

            Pressable {
                objectName: "author"
                visible: !root.isOwn
                width: parent.width
                height: authorLabel.implicitHeight
                enabled: root.authorPlayerId !== ""
                pressScaleFactor: 1
                Accessible.name: root.authorName
                onClicked: root.authorClicked(root.authorPlayerId)

                Label {
                    id: authorLabel

                    objectName: "authorName"
                    width: parent.width
                    text: root.authorName
                    verbatim: true
                    bold: true
                    size: Theme.textSmall
                    color: Theme.blue
                }
            }

            Pressable {
                objectName: "quote"
                visible: root.replyToId !== ""
                width: parent.width
                height: quoteLabel.height + Theme.gap
                pressScaleFactor: 1
                Accessible.name: root.quote
                onClicked: root.quoteClicked(root.replyToId)

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall / 2
                    color: root.isOwn ? Theme.ownMessageQuote : Theme.sand

                    Rectangle {
                        anchors.right: parent.right
                        width: 3
                        height: parent.height
                        radius: 1.5
                        color: Theme.blue
                    }
                }
                Label {
                    id: quoteLabel

                    objectName: "quoteText"
                    x: Theme.gap
                    y: Theme.gap / 2
                    width: parent.width - 2 * Theme.gap - 3
                    text: root.quote
                    size: Theme.textSmall
                    color: Theme.neutral
                    wraps: true
                    maximumLineCount: 2
                }
            }

            Label {
                id: bodyLabel

                objectName: "body"
                visible: !root.isSticker
                width: parent.width
                text: root.isSystem ? "" : root.body
                color: root.isRemoved ? Theme.inkMuted : Theme.ink
                font.italic: root.isRemoved
                wraps: true
            }

            Rectangle {
                id: sticker

                objectName: "sticker"
                visible: root.isSticker
                width: 96
                height: 96
                radius: Theme.radius
                color: Theme.sand

                Icon {
                    anchors.centerIn: parent
                    name: "sticker-emoji"
                    size: Theme.iconLarge
                    color: Theme.creamShade
                }
            }

            Row {
                id: footer

                objectName: "metadataRow"
                layoutDirection: Qt.RightToLeft
                spacing: Theme.gapSmall
                visible: root.metadata !== ""

                Icon {
                    visible: root.isPending || root.isEdited
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.isFailed ? "alert-circle" : root.isPending ? "clock-outline" : "pencil"
                    size: Theme.textSmall
                    color: metadataLabel.color
                }
                Label {
                    id: metadataLabel

                    objectName: "metadata"
                    text: root.metadata
                    size: Theme.textTiny
                    color: root.isFailed ? Theme.red : Theme.inkMuted
                }
            }
        }
    }
}
