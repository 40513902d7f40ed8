import QtQuick
import Kickvale.Ui

// The root of a window: its children lay themselves out in points, whatever the window's size.
Rectangle {
    id: root

    default property alias content: area.data
    readonly property alias area: area
    readonly property real pixelScale: Math.max(0.1, Math.min(width / Theme.canvasWidth, height / Theme.canvasMinHeight))

    anchors.fill: parent
    color: Theme.night

    // In steps, so that resizing the window doesn't redraw all art for every pixel.
    Binding {
        target: Theme
        property: "pixelScale"
        value: Math.ceil(root.pixelScale * 8) / 8
    }

    Item {
        id: area

        x: Math.round((root.width - width * scale) / 2)
        y: Math.round((root.height - height * scale) / 2)
        width: Theme.canvasWidth
        height: Math.max(Theme.canvasMinHeight, Math.min(root.height / scale, Theme.canvasMaxHeight))
        scale: root.pixelScale
        transformOrigin: Item.TopLeft
        clip: true
    }
}
