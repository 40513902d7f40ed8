import QtQuick
import Kickvale.Ui

// A thin thumb along the left or the bottom edge of a view, there only while the view has more to show.
Rectangle {
    required property Flickable view
    property bool horizontal: false

    readonly property real track: horizontal ? view.width : view.height
    readonly property real ratio: horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real position: horizontal ? view.visibleArea.xPosition : view.visibleArea.yPosition
    readonly property real length: Math.max(24, track * ratio)
    readonly property real offset: ratio < 1 ? (track - length) * Math.max(0, Math.min(position / (1 - ratio), 1)) : 0

    parent: view
    x: horizontal ? offset : 0
    y: horizontal ? view.height - height : offset
    width: horizontal ? length : 3
    height: horizontal ? 3 : length
    radius: 1.5
    color: Theme.neutral
    opacity: view.moving ? 0.9 : 0.35
    visible: ratio > 0 && ratio < 0.999
}
