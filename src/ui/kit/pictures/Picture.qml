import QtQuick
import Kickvale.Ui

// A picture from the server. Until it arrives there is only the placeholder, if it has one.
RemoteImage {
    id: root

    property url placeholder
    property real size: Theme.touchSize

    implicitWidth: size
    implicitHeight: size
    textureSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale)) // qmllint disable type

    Art {
        anchors.fill: parent
        visible: !root.loaded
        source: root.placeholder
    }
}
