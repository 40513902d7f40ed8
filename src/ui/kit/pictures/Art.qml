import QtQuick
import Kickvale.Ui

// One of our SVG drawings, rendered for the pixels that it covers. A bare file name is looked up in this module.
Item {
    property alias source: image.source
    property alias fillMode: image.fillMode
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        readonly property int pixelWidth: Math.max(1, Math.ceil(width * Theme.pixelScale))
        readonly property int pixelHeight: Math.max(1, Math.ceil(height * Theme.pixelScale))

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(pixelWidth, pixelHeight) // qmllint disable type
    }
}
