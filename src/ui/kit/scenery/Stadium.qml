import QtQuick
import Kickvale.Ui

// Floodlit stands above a pitch that takes the rest of the height.
Item {
    id: root

    readonly property real standsHeight: root.width * 2 / 3
    property real horizon: root.standsHeight

    clip: true

    Rectangle {
        width: root.width
        height: Math.max(0, stands.y + 1)
        color: Theme.nightRaised
    }
    Art {
        id: stands

        y: root.horizon - height
        width: root.width
        height: root.standsHeight
        source: "stadium.svg"
    }
    Turf {
        y: root.horizon
        width: root.width
        height: root.height - y

        Rectangle {
            id: halfwayLine

            y: Math.round(parent.height * 0.68)
            width: parent.width
            height: 3
            color: Theme.white
            opacity: 0.4
        }
        Art {
            anchors.centerIn: halfwayLine
            width: 300
            height: 120
            source: "centre-circle.svg"
            opacity: halfwayLine.opacity
        }
    }
}
