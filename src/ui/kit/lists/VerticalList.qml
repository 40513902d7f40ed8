import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// Rows are reused: a delegate keeps no state of its own.
ListView {
    id: root

    implicitHeight: Math.min(contentHeight + topMargin + bottomMargin, Theme.canvasMaxHeight)
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap
    clip: true
    reuseItems: true
    currentIndex: -1
    cacheBuffer: 0
    boundsBehavior: Flickable.OvershootBounds

    ScrollIndicator {
        view: root
    }
}
