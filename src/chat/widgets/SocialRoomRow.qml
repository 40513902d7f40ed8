pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One row of the rooms page, for a list of SocialRoomItem: the league's name, whether the coach may still write
// there, and a red badge with what waits unread.
Tile {
    id: root

    required property int index
    required property string roomId
    required property string leagueName
    required property string detail
    required property bool isArchived
    required property string unreadCount

    signal roomClicked(string roomId)

    objectName: "room" + index
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 64
    color: root.isArchived ? Theme.sand : Theme.white
    Accessible.name: root.leagueName
    onClicked: root.roomClicked(root.roomId)

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: width / 2
            color: root.isArchived ? Theme.creamShade : Theme.blue

            Icon {
                anchors.centerIn: parent
                name: root.isArchived ? "archive-outline" : "forum"
                size: Theme.icon - 2
                color: Theme.white
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "leagueName"
                Layout.fillWidth: true
                text: root.leagueName
                bold: true
                color: root.isArchived ? Theme.inkMuted : Theme.ink
            }
            Label {
                objectName: "detail"
                Layout.fillWidth: true
                text: root.detail
                size: Theme.textSmall
                color: root.isArchived ? Theme.inkMuted : Theme.green
            }
        }
        Rectangle {
            objectName: "unreadBadge"
            visible: root.unreadCount !== ""
            Layout.preferredWidth: Math.max(height, unread.implicitWidth + 2 * Theme.gap)
            Layout.preferredHeight: 24
            radius: height / 2
            color: Theme.red

            Label {
                id: unread

                objectName: "unreadCount"
                anchors.centerIn: parent
                text: root.unreadCount
                size: Theme.textSmall
                bold: true
                color: Theme.white
            }
        }
        Icon {
            name: "chevron-left"
            size: Theme.iconSmall + 2
            color: Theme.creamShade
        }
    }
}
