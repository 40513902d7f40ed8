import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A room on the rooms page: the league's name, whether it is live, and the count of its unread messages.
Tile {
    id: root

    required property int index
    required property string roomId
    required property string leagueName
    required property string detail
    required property bool isArchived
    required property string unreadCount

    objectName: "room" + index
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 64
    Accessible.name: leagueName

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: root.isArchived ? Theme.sand : Theme.mint

            Icon {
                anchors.centerIn: parent
                name: root.isArchived ? "archive-outline" : "trophy-outline"
                size: 22
                color: root.isArchived ? Theme.inkMuted : Theme.green
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "leagueName"
                Layout.fillWidth: true
                text: root.leagueName
                verbatim: true
                bold: true
            }
            Label {
                objectName: "detail"
                Layout.fillWidth: true
                text: root.detail
                size: Theme.textSmall
                color: root.isArchived ? Theme.inkMuted : Theme.green
            }
        }
        Chip {
            objectName: "unread"
            visible: root.unreadCount !== ""
            implicitHeight: 24
            Layout.minimumWidth: 24
            radius: 12
            tone: Theme.red
            text: root.unreadCount
        }
        Icon {
            name: "chevron-left"
            size: 22
            color: Theme.creamShade
        }
    }
}
