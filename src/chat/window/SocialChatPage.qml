pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// One room's conversation on the night ground, newest at the bottom, with the composer below it.
RtlColumn {
    id: root

    required property SocialPopup popup

    spacing: Theme.gap

    GameButton {
        objectName: "older"
        Layout.alignment: Qt.AlignHCenter
        visible: root.popup.olderShown
        enabled: root.popup.olderEnabled
        compact: true
        icon: "history"
        text: "پیام‌های قدیمی‌تر"
        tone: Theme.neutral
        onClicked: root.popup.OnOlderClicked()
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radius
        color: Theme.night

        VerticalList {
            id: list

            // Position 0 is the newest message, at the bottom; 1 the top of the list.
            readonly property real position: visibleArea.heightRatio >= 1
                                             ? 0 : 1 - visibleArea.yPosition / (1 - visibleArea.heightRatio)

            objectName: "messages"
            anchors.fill: parent
            anchors.margins: Theme.gap
            verticalLayoutDirection: ListView.BottomToTop
            spacing: 0
            model: root.popup.messages
            delegate: SocialMessageRow {
                stickersInFront: !root.popup.isPaused
                onMessageClicked: key => root.popup.OnMessageClicked(key)
                onAuthorClicked: id => root.popup.OnAuthorClicked(id)
                onQuoteClicked: id => root.popup.OnQuoteClicked(id)
            }
            onPositionChanged: root.popup.OnScrolled(position)

            Connections {
                target: root.popup

                function onScrollRequested(position: real) {
                    list.forceLayout();
                    if (position > 0)
                        list.positionViewAtEnd();
                    else
                        list.positionViewAtBeginning();
                }
            }
        }
        EmptyState {
            objectName: "empty"
            anchors.fill: parent
            visible: root.popup.emptyShown
            dark: true
            icon: "forum-outline"
            text: root.popup.emptyText
        }
        IconButton {
            objectName: "newest"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            visible: root.popup.newestShown
            icon: "chevron-double-down"
            text: "تازه‌ترین پیام‌ها"
            tone: Theme.blue
            onClicked: root.popup.OnNewestClicked()
        }
    }
    SocialComposer {
        Layout.fillWidth: true
        popup: root.popup
    }
}
