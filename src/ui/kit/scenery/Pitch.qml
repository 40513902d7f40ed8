pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// A pitch from above, with its goals left and right, or top and bottom when `vertical`.
Turf {
    id: root

    property bool vertical: false
    property real inset: Theme.gap // From the edge to the touchlines.

    component Marking: Rectangle {
        color: "transparent"
        border.color: Theme.chalk
        border.width: 2
        antialiasing: true
    }

    // Centred on whole points, all lines come out equally thick.
    function even(length: real): real {
        return 2 * Math.round(length / 2);
    }

    upright: !vertical
    radius: Theme.radius

    Marking {
        id: field

        anchors.centerIn: parent
        width: root.even((root.vertical ? root.height : root.width) - 2 * root.inset)
        height: root.even((root.vertical ? root.width : root.height) - 2 * root.inset)
        rotation: root.vertical ? 90 : 0

        Marking {
            anchors.centerIn: parent
            width: root.even(field.height * 0.3)
            height: width
            radius: width / 2
        }
        Rectangle {
            anchors.centerIn: parent
            width: field.border.width
            height: field.height
            color: Theme.chalk
            antialiasing: true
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
                    width: root.even(field.width * 0.16)
                    height: root.even(field.height * 0.56)
                }
                Marking {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.even(field.width * 0.06)
                    height: root.even(field.height * 0.26)
                }
                Item {
                    anchors.left: penaltyArea.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(height * 0.2)
                    height: root.even(field.height * 0.3)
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
