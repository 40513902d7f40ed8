pragma ComponentBehavior: Bound
import QtQuick

// A picture from the server. Until it arrives there is only the placeholder, if it has one.
RemoteImage {
    id: root

    property url placeholder
    property real size: Theme.touchSize

    implicitWidth: size
    implicitHeight: size
    textureSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale)) // qmllint disable type

    Loader {
        anchors.fill: parent
        active: !root.loaded && root.placeholder.toString() !== ""
        sourceComponent: Art {
            source: root.placeholder
        }
    }
}
