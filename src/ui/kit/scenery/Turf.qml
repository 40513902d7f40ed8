pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// Mown grass. The first and the last stripe are the ground itself, which keeps its round corners.
Rectangle {
    id: root

    property int darkStripes: 5
    property bool upright: false

    readonly property real stripe: (upright ? width : height) / (2 * darkStripes + 1)

    color: Theme.grass

    Repeater {
        model: root.darkStripes

        Rectangle {
            required property int index

            x: root.upright ? (2 * index + 1) * root.stripe : 0
            y: root.upright ? 0 : (2 * index + 1) * root.stripe
            width: root.upright ? root.stripe : root.width
            height: root.upright ? root.height : root.stripe
            color: Theme.grassDark
        }
    }
}
