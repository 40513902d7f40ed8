pragma ComponentBehavior: Bound

import QtQuick
import Kickvale.Ui

// The strip of pages. It follows the finger while it is dragged, and the manager the rest of the time.
Flickable {
    id: root

    required property MenuManager menu

    objectName: "pager"
    contentWidth: root.width * root.menu.pageCount
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 0
    interactive: !root.menu.isAnimating
    onContentXChanged: if (root.dragging) root.menu.OnDragged(root.contentX / root.width)
    onDragEnded: root.menu.OnEndDrag()

    Binding on contentX {
        when: !root.dragging
        value: root.menu.position * root.width
        restoreMode: Binding.RestoreNone
    }

    Repeater {
        model: root.menu.pageCount

        PageSlot {
            id: slot

            required property int index

            page: root.menu.PageAt(slot.index)
            x: slot.index * root.width
            width: root.width
            height: root.height
            visible: Math.abs(root.menu.position - slot.index) < 1

            EmptyState {
                anchors.centerIn: parent
                visible: slot.page === null
                dark: true
                icon: "timer-sand"
                text: "به‌زودی"
            }
        }
    }
}
