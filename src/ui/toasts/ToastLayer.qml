import QtQuick
import Kickvale.Ui

// Lies over everything else and takes no input.
Item {
    id: root

    required property ToastManager manager
    readonly property int edgeDistance: 76 // Clear of the header and of the pager's tabs.

    anchors.fill: parent

    ToastColumn {
        y: root.edgeDistance
        width: root.width
        toasts: root.manager.topToasts
        fadeDuration: root.manager.fadeMilliseconds
    }
    ToastColumn {
        y: root.height - height - root.edgeDistance
        width: root.width
        toasts: root.manager.bottomToasts
        fadeDuration: root.manager.fadeMilliseconds
    }
}
