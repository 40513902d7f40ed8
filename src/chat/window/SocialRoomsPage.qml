pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The coach's rooms: the live ones and, on the second tab, those of leagues that have ended.
RtlColumn {
    id: root

    required property SocialPopup popup

    spacing: Theme.gap

    Tabs {
        objectName: "roomTabs"
        Layout.fillWidth: true
        titles: ["در جریان", "آرشیو"]
        currentIndex: root.popup.archives ? 1 : 0
        onActivated: index => root.popup.OnTabClicked(index === 1)
    }
    Label {
        objectName: "roomCount"
        Layout.fillWidth: true
        visible: !root.popup.emptyShown
        text: root.popup.roomCount
        size: Theme.textSmall + 1
        color: Theme.inkMuted
    }
    VerticalList {
        id: list

        objectName: "roomList"
        // No taller than its rows, so that the button for more follows the last.
        Layout.maximumHeight: contentHeight
        visible: !root.popup.emptyShown && !failed.visible
        model: root.popup.rooms
        delegate: SocialRoomRow {
            id: row

            onRoomClicked: root.popup.OnRoomClicked(row.index)
        }
    }
    GameButton {
        objectName: "moreRooms"
        Layout.alignment: Qt.AlignHCenter
        visible: root.popup.hasMoreRooms
        enabled: !root.popup.loadingRooms
        compact: true
        icon: "chevron-down"
        text: "لیگ‌های بیشتر"
        tone: Theme.blue
        onClicked: root.popup.OnMoreRoomsClicked()
    }
    Item {
        Layout.fillHeight: true
        visible: list.visible
    }
    EmptyState {
        objectName: "empty"
        visible: root.popup.emptyShown
        icon: root.popup.archives ? "archive-outline" : "forum-outline"
        text: root.popup.emptyText
    }
    // A first load that failed: the status line below says why, with its retry.
    EmptyState {
        id: failed

        objectName: "failed"
        visible: root.popup.isError && list.count === 0 && !root.popup.emptyShown
        icon: "cloud-alert"
    }
}
