import QtQuick
import Kickvale.Ui

// A picture from the server. Until it arrives there is only the placeholder, if it has one.
RemoteImage {
    id: root

    property string placeholder
    property real size: Theme.touchSize

    implicitWidth: size
    implicitHeight: size
    textureSize.width: Math.ceil(width * Theme.pixelScale)
    textureSize.height: Math.ceil(height * Theme.pixelScale)

    Art {
        // Without a size it costs no texture.
        width: root.loaded || root.placeholder === "" ? 0 : root.width
        height: root.height
        source: root.placeholder
    }
}
