import QtQuick
import Kickvale.Ui

Stadium {
    id: root

    objectName: "Splash"
    anchors.fill: parent

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        size: 54
    }

    Art {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 48
        source: "ball.svg"
        size: 132
    }
}
