pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The composer below the conversation: the message that the coach answers or edits, the field and the send button,
// and in a room where the coach may not write, a notice of why.
Item {
    id: root

    required property SocialPopup popup

    visible: root.popup.composerShown
    implicitHeight: visible ? column.implicitHeight : 0

    Connections {
        target: root.popup

        function onComposerFocusRequested() {
            input.forceActiveFocus();
        }
    }

    ColumnLayout {
        id: column

        width: root.width
        spacing: Theme.gap

        Rectangle {
            objectName: "contextBanner"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(Theme.touchSize, contextLabel.implicitHeight + 2 * Theme.gap)
            visible: root.popup.contextShown
            radius: Theme.radiusSmall
            color: Theme.sand

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                width: 3
                radius: 1.5
                color: Theme.blue
            }
            RtlRow {
                anchors.fill: parent
                anchors.rightMargin: Theme.marginLarge
                spacing: Theme.gap

                Icon {
                    name: root.popup.isEditing ? "pencil" : "reply"
                    size: Theme.iconSmall
                    color: Theme.blue
                }
                Label {
                    id: contextLabel

                    objectName: "contextLabel"
                    Layout.fillWidth: true
                    text: root.popup.contextText
                    size: Theme.textSmall + 1
                    color: Theme.inkWarm
                    wraps: true
                    maximumLineCount: 2
                }
                IconButton {
                    objectName: "cancelContext"
                    icon: "close"
                    text: "انصراف"
                    color: Theme.inkMuted
                    iconSize: Theme.iconSmall + 2
                    onClicked: root.popup.OnCancelContextClicked()
                }
            }
        }
        Notice {
            objectName: "archiveNotice"
            Layout.fillWidth: true
            visible: root.popup.archiveNoticeShown
            icon: "lock-outline"
            text: root.popup.archiveNoticeText
            textColor: Theme.inkWarm
        }
        RtlRow {
            Layout.fillWidth: true
            spacing: Theme.gap

            Rectangle {
                objectName: "messageField"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touchSize
                radius: height / 2
                color: input.enabled ? Theme.white : Theme.sand
                border.color: input.activeFocus ? Theme.blue : Theme.creamEdge
                border.width: 2

                TextInput {
                    id: input

                    objectName: "messageInput"
                    anchors.fill: parent
                    leftPadding: Theme.marginLarge
                    rightPadding: Theme.marginLarge
                    clip: true
                    enabled: root.popup.inputEnabled
                    text: root.popup.composerText
                    maximumLength: root.popup.composerLength
                    color: Theme.ink
                    selectionColor: Theme.sky
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textBody
                    horizontalAlignment: TextInput.AlignRight
                    verticalAlignment: TextInput.AlignVCenter
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "پیام"
                    onTextEdited: root.popup.OnComposerEdited(input.text)
                    onAccepted: root.popup.OnSendClicked()
                }
                Label {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.marginLarge
                    anchors.rightMargin: Theme.marginLarge
                    verticalAlignment: Text.AlignVCenter
                    visible: input.text === ""
                    text: "پیامت را بنویس…"
                    color: Theme.inkMuted
                }
            }
            IconButton {
                objectName: "stickers"
                Layout.preferredWidth: Theme.touchSize
                Layout.preferredHeight: Theme.touchSize
                icon: "sticker-emoji"
                text: "استیکرها"
                tone: Theme.amber
                onClicked: root.popup.OnStickersClicked()
            }
            GameButton {
                objectName: "send"
                Layout.preferredHeight: Theme.touchSize
                compact: true
                icon: "send"
                text: root.popup.sendLabel
                tone: Theme.green
                enabled: root.popup.canSend
                onClicked: root.popup.OnSendClicked()
            }
        }
    }
}
