import QtQuick
import Kickvale.Ui

Art {
    id: root

    source: "spinner.svg"
    size: Theme.touchSize

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: sight.isSeen
    }

    Sight {
        id: sight

        item: root
    }
}
