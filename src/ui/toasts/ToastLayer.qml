import QtQuick
import Kickvale.Ui

// Lies over everything else and takes no input.
Item {
    id: root

    required property ToastManager manager

    anchors.fill: parent

    ToastColumn {
        y: Theme.toastEdge
        width: root.width
        toasts: root.manager.topToasts
        fadeDuration: root.manager.fadeMilliseconds
    }
    ToastColumn {
        y: root.height - height - Theme.toastEdge
        width: root.width
        toasts: root.manager.bottomToasts
        fadeDuration: root.manager.fadeMilliseconds
    }
}
