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

    // Made only while it is needed: a spinner watches where it stands at every frame of the pager.
    Loader {
        anchors.centerIn: parent
        active: root.busy
        sourceComponent: Spinner {
            size: Theme.iconLarge
        }
    }
    // Takes the taps that would reach the card beneath.
    MouseArea {
        anchors.fill: parent
    }
}
