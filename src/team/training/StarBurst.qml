pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// Stars that fly out from this point and fade, each time `flight` is restarted.
Item {
    id: root

    readonly property alias flight: flight
    property real progress: 1

    visible: progress < 1
    opacity: Math.min(1, 4 * (1 - progress))

    NumberAnimation {
        id: flight

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.OutQuad
    }

    Repeater {
        model: 21

        Icon {
            required property int index
            readonly property real angle: index * 2.4 // The golden angle spreads them evenly without a pattern.
            readonly property real distance: 130 + root.progress * (70 + index % 5 * 28)

            x: distance * Math.cos(angle) * 0.8 - width / 2
            y: distance * Math.sin(angle) - height / 2
            rotation: root.progress * (index % 2 ? 200 : -200)
            name: index % 2 ? "star" : "star-four-points"
            size: 14 + index % 4 * 5
            color: [Theme.gold, Theme.lime, Theme.white][index % 3]
        }
    }
}
