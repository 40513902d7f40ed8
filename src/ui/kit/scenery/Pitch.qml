pragma ComponentBehavior: Bound
import QtQuick

// A pitch from above, with its goals left and right, or top and bottom when `vertical`.
Turf {
    id: root

    property bool vertical: false
    property real inset: Theme.gap // From the edge to the touchlines.

    component Marking: Rectangle {
        color: "transparent"
        border.color: Theme.chalk
        border.width: 1.5
        border.pixelAligned: false
        antialiasing: true
    }

    upright: !vertical
    radius: Theme.radius

    Marking {
        id: field

        anchors.centerIn: parent
        width: (root.vertical ? root.height : root.width) - 2 * root.inset
        height: (root.vertical ? root.width : root.height) - 2 * root.inset
        rotation: root.vertical ? 90 : 0

        Marking {
            anchors.centerIn: parent
            width: field.height * 0.3
            height: width
            radius: width / 2
        }
        Rectangle {
            anchors.centerIn: parent
            width: field.border.width
            height: field.height
            color: Theme.chalk
        }
        Repeater {
            model: 2

            Item {
                required property int index

                anchors.fill: parent
                rotation: index * 180

                Marking {
                    id: penaltyArea

                    anchors.verticalCenter: parent.verticalCenter
                    width: field.width * 0.16
                    height: field.height * 0.56
                }
                Marking {
                    anchors.verticalCenter: parent.verticalCenter
                    width: field.width * 0.06
                    height: field.height * 0.26
                }
                Item {
                    anchors.left: penaltyArea.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: height * 0.2
                    height: field.height * 0.3
                    clip: true

                    Marking {
                        anchors.right: parent.right
                        width: height
                        height: parent.height
                        radius: width / 2
                    }
                }
            }
        }
    }
}
