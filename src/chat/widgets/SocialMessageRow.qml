pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Chat

// One row of a room's conversation, for a list of SocialMessageItem: the coach's own bubbles on the right, the other
// coaches' on the left with their names, and the room's own lines in the middle. A bubble is as wide and as tall as
// its texts want, so the list measures nothing. A sticker message keeps an empty box, which the sticker's picture
// fills once its manifest is known.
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
    required property var stickerManifest
    required property string metadata
    required property bool isEdited
    required property bool isPending
    required property bool isFailed
    required property string replyToId
    required property string quote

    /// Stickers animate only while the chat is in front.
    property bool stickersInFront: true
    /// The widest that a bubble or a line of the room may be.
    property real maxWidth: Math.max(48, Math.min((width - 4.8) * 0.84, width - 52.8))

    readonly property real avatarSize: 38.4
    readonly property real sideOffset: 43.2
    readonly property real inset: 8.8 // On either side of a bubble's texts.

    signal messageClicked(string key)
    signal authorClicked(string playerId)
    signal quoteClicked(string replyToId)

    width: ListView.view ? ListView.view.width : 0
    implicitHeight: (root.isSystem ? systemLine.height + 4.8 : bubble.height) + Theme.gap
    Accessible.name: root.body

    Rectangle {
        id: systemLine

        anchors.horizontalCenter: parent.horizontalCenter
        y: 2.4
        visible: root.isSystem
        width: Math.min(systemLabel.width + 2 * Theme.margin, Math.max(1, root.maxWidth))
        height: Math.max(16, systemLabel.implicitHeight) + 8
        radius: Math.min(height / 2, Theme.radius)
        color: Theme.glass

        Label {
            id: systemLabel

            objectName: "systemLine"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), Math.max(1, root.maxWidth - 9.6))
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

    Item {
        id: bubble

        readonly property bool isReply: root.replyToId !== ""
        readonly property real contentWidth: Math.max(root.isSticker ? sticker.width : bodyLabel.implicitWidth,
                                                      root.isOwn ? 0 : authorLabel.implicitWidth,
                                                      footer.implicitWidth)
        readonly property real innerWidth: Math.max(1, width - 2 * root.inset)
        readonly property real authorHeight: Math.max(22.4, authorLabel.implicitHeight)
        readonly property real stickerScale: Math.min(1, innerWidth / Math.max(1, sticker.width))
        readonly property real bodyHeight: root.isSticker ? sticker.height * stickerScale
                                                          : Math.max(19.2, bodyLabel.implicitHeight)
        readonly property real metadataHeight: Math.max(16, footer.implicitHeight + 4)
        readonly property real textTop: root.isOwn ? 6.4 : authorHeight + 4.8
        readonly property real bodyTop: textTop + (isReply ? 57.6 : 0)

        objectName: "message"
        visible: !root.isSystem
        x: root.isOwn ? root.width - root.sideOffset - width : root.sideOffset
        width: Math.min(root.maxWidth, Math.max(72, contentWidth > 180 || !isReply ? contentWidth + 2 * root.inset
                                                                                  : 197.6))
        height: bodyTop + bodyHeight + metadataHeight + 4.8

        Pressable {
            objectName: "bodyButton"
            anchors.fill: parent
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
            Label {
                id: authorLabel

                objectName: "authorName"
                x: root.inset
                y: 4.8
                width: bubble.innerWidth
                height: bubble.authorHeight
                visible: !root.isOwn
                text: root.authorName
                bold: true
                size: Theme.textSmall
                color: Theme.blue
            }
            Rectangle {
                objectName: "quoteBlock"
                x: root.inset
                y: bubble.textTop
                width: bubble.innerWidth
                height: 52.8
                visible: bubble.isReply
                radius: Theme.radiusSmall / 2
                color: root.isOwn ? Theme.ownMessageQuote : Theme.sand

                Rectangle {
                    anchors.right: parent.right
                    width: 3
                    height: parent.height
                    radius: 1.5
                    color: Theme.blue
                }
                // The quoted author's name keeps to its own line, so that a long one leaves the snippet its line;
                // a quote without a line break, the default caption, may take both.
                Column {
                    id: quoteLines

                    readonly property int lineBreak: root.quote.indexOf("\n")

                    x: Theme.gap
                    width: parent.width - 2 * Theme.gap - 3
                    anchors.verticalCenter: parent.verticalCenter

                    Label {
                        objectName: "quoteAuthor"
                        width: parent.width
                        visible: quoteLines.lineBreak >= 0
                        text: root.quote.slice(0, Math.max(0, quoteLines.lineBreak))
                        size: Theme.textSmall
                        color: Theme.neutral
                    }
                    Label {
                        objectName: "quoteText"
                        width: parent.width
                        text: root.quote.slice(quoteLines.lineBreak + 1)
                        size: Theme.textSmall
                        color: Theme.neutral
                        wraps: quoteLines.lineBreak < 0
                        maximumLineCount: 2
                    }
                }
            }
            Label {
                id: bodyLabel

                objectName: "body"
                x: root.inset
                y: bubble.bodyTop
                width: bubble.innerWidth
                height: bubble.bodyHeight
                visible: !root.isSticker
                text: root.isSystem ? "" : root.body
                color: root.isRemoved ? Theme.inkMuted : Theme.ink
                font.italic: root.isRemoved
                wraps: true
            }
            Rectangle {
                id: sticker

                objectName: "sticker"
                x: (parent.width - width * scale) / 2
                y: bubble.bodyTop
                width: 96
                height: 96
                visible: root.isSticker
                scale: bubble.stickerScale
                transformOrigin: Item.TopLeft
                radius: Theme.radius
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
                    owner: root.key
                    manifest: root.isSticker ? root.stickerManifest : undefined
                    foreground: root.stickersInFront
                }
            }
            Row {
                id: footer

                objectName: "metadataRow"
                x: root.inset
                y: parent.height - 4.8 - bubble.metadataHeight
                width: bubble.innerWidth
                height: bubble.metadataHeight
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
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.metadata
                    size: Theme.textTiny
                    color: root.isFailed ? Theme.red : Theme.inkMuted
                }
            }
        }

        // Over the author's name and the quote, so that they answer also on a message that can't be acted on.
        Pressable {
            objectName: "authorButton"
            x: authorLabel.x
            y: authorLabel.y
            width: authorLabel.width
            height: authorLabel.height
            visible: !root.isOwn
            enabled: root.authorPlayerId !== ""
            pressScaleFactor: 1
            Accessible.name: root.authorName
            onClicked: root.authorClicked(root.authorPlayerId)
        }
        Pressable {
            objectName: "quote"
            x: root.inset
            y: bubble.textTop
            width: bubble.innerWidth
            height: 52.8
            visible: bubble.isReply
            pressScaleFactor: 1
            Accessible.name: root.quote
            onClicked: root.quoteClicked(root.replyToId)
        }
    }
}
