import QtQuick
import Kickvale.Ui

// Dims everything but a rounded hole, and rings it.
Item {
    id: root

    property rect hole
    readonly property real radius: Math.min(Theme.radiusLarge, root.hole.width / 2, root.hole.height / 2)

    Rectangle {
        width: root.width
        height: root.hole.top
        color: Theme.scrim
    }
    Rectangle {
        y: root.hole.bottom
        width: root.width
        height: root.height - y
        color: Theme.scrim
    }
    Rectangle {
        y: root.hole.top
        width: root.hole.left
        height: root.hole.height
        color: Theme.scrim
    }
    Rectangle {
        x: root.hole.right
        y: root.hole.top
        width: root.width - x
        height: root.hole.height
        color: Theme.scrim
    }

    Item {
        objectName: "hole"
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        visible: width > 0

        // The corners: all that shows of a thick frame around the hole.
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: -root.radius
                radius: 2 * root.radius
                color: "transparent"
                border.color: Theme.scrim
                border.width: root.radius
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: root.radius + 6
            color: "transparent"
            border.color: Qt.alpha(Theme.gold, 0.3)
            border.width: 6
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: root.radius + 1
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
}
