import QtQuick
import Kickvale.Ui

// Lies over a card while its purchase runs.
Rectangle {
    id: root

    required property bool busy

    objectName: "loading"
    visible: root.busy
    radius: Theme.radius
    color: "#b3ffffff"

    Spinner {
        anchors.centerIn: parent
        size: Theme.iconLarge
    }
    // Takes the taps that would reach the card beneath.
    MouseArea {
        anchors.fill: parent
    }
}
