import QtQuick
import Kickvale.Ui

// Fills from the right as `value` goes from 0 to 1.
Rectangle {
    id: root

    property real value: 0
    property color tone: Theme.green
    property bool dark: false

    implicitWidth: 64
    implicitHeight: 7
    radius: height / 2
    color: dark ? Theme.nightBright : Theme.creamEdge

    Rectangle {
        anchors.right: parent.right
        width: root.value > 0 ? Math.max(height, root.width * Math.min(root.value, 1)) : 0
        height: root.height
        radius: root.radius
        color: root.tone
    }
}
