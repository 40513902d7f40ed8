import QtQuick
import Kickvale.Ui

// One of our SVG drawings, rendered for the pixels that it covers. A bare file name is looked up in this module.
SvgItem {
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size
    textureSize.width: Math.ceil(width * Theme.pixelScale)
    textureSize.height: Math.ceil(height * Theme.pixelScale)
}
