import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The first item is on the right. Items are reused: a delegate keeps no state of its own.
ListView {
    id: root

    Layout.fillWidth: true
    orientation: ListView.Horizontal
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
    clip: true
    reuseItems: true
    currentIndex: -1
    cacheBuffer: 0
    boundsBehavior: Flickable.OvershootBounds
    flickableDirection: Flickable.AutoFlickIfNeeded // A list that fits leaves the swipe to the pager.

    ScrollIndicator {
        view: root
        horizontal: true
    }
}
