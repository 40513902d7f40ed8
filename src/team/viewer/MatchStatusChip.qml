import QtQuick
import Kickvale.Ui

// The state of play, beside a light that blinks while the clock runs.
Rectangle {
    id: root

    property alias text: caption.text
    property bool isLive

    objectName: "status"
    width: caption.width + 32
    height: 24
    radius: Theme.radiusSmall
    color: isLive ? Theme.red : Theme.neutral

    Label {
        id: caption

        x: Theme.gap + 2
        height: root.height
        size: Theme.textTiny
        bold: true
        color: Theme.white
    }
    Rectangle {
        x: root.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: Theme.white

        SequentialAnimation on opacity {
            running: root.isLive
            loops: Animation.Infinite

            NumberAnimation { from: 0.35; to: 1; duration: 650 }
            NumberAnimation { to: 0.35; duration: 650 }
        }
    }
}
