import QtQuick
import Kickvale.Ui

NotificationBadge {
    implicitWidth: 14
    implicitHeight: 14

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.red
        border.color: Theme.white
        border.width: 2
    }
}
