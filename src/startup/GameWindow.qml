import QtQuick
import Kickvale.Ui

Window {
    id: root

    required property ToastManager toasts
    readonly property Item sceneLayer: scene
    readonly property Item overlayLayer: overlay
    readonly property int startHeight: Math.min(900, Math.round(Screen.desktopAvailableHeight * 0.9))

    title: "Kickvale"
    color: Theme.night
    width: Math.round(root.startHeight * Theme.canvasWidth / 800)
    height: root.startHeight
    minimumWidth: 256
    minimumHeight: 454

    GameCanvas {
        Item {
            id: scene

            anchors.fill: parent
        }

        Item {
            id: overlay

            anchors.fill: parent
        }

        ToastLayer {
            anchors.fill: parent
            manager: root.toasts
        }
    }
}
