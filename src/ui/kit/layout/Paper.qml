import QtQuick
import Kickvale.Ui

// The cream ground of cards and sheets, on its darker lip.
Rectangle {
    id: root

    radius: Theme.radiusLarge
    color: Theme.creamShade

    Rectangle {
        width: root.width
        height: root.height - Theme.lip
        radius: root.radius
        color: Theme.cream
    }
}
