import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// The player's team is on the right, where the viewer will show it.
Sheet {
    id: root

    required property StartFriendlyMatchPopup popup

    title: "بازی دوستانه"
    onCloseClicked: root.popup.Close()

    Label {
        Layout.fillWidth: true
        text: "حریفت پیدا شد!"
        size: Theme.textTitle
        bold: true
        color: Theme.green
        centered: true
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 156

        Rectangle {
            id: myCard

            anchors.right: parent.right
            width: (parent.width - Theme.margin) / 2
            height: parent.height
            radius: Theme.radius
            color: Theme.mint
            border.color: Theme.green
            border.width: 2

            MatchupTeam {
                objectName: "myTeam"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                side: root.popup.myTeam
            }
        }
        Rectangle {
            width: myCard.width
            height: parent.height
            radius: Theme.radius
            color: Theme.white
            border.color: Theme.creamEdge
            border.width: 2

            MatchupTeam {
                objectName: "otherTeam"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                side: root.popup.otherTeam
            }
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: 52
            height: width
            radius: width / 2
            border.color: Theme.cream
            border.width: 3
            text: "VS"
            size: Theme.textTitle
            tone: Theme.amber
        }
    }

    Notice {
        Layout.fillWidth: true
        text: "نتیجه‌ی این بازی در جدول لیگ حساب نمی‌شود."
        icon: "handshake"
        size: Theme.textSmall
    }

    GameButton {
        objectName: "startMatch"
        Layout.fillWidth: true
        text: "شروع بازی"
        icon: "whistle"
        onClicked: root.popup.OnStartMatchClicked()
    }
}
