import QtQuick

// Lies over the whole popup layer for a moment after a popup opens or begins to close, and takes every click meanwhile.
MouseArea {
    objectName: "inputShield"
    anchors.fill: parent
    z: 1
    visible: false
    acceptedButtons: Qt.AllButtons
}
