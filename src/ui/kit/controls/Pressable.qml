import QtQuick
import Kickvale.Ui

// The base of everything that can be tapped. A list or the pager around it may still take over a drag.
Item {
    id: root

    readonly property alias pressed: touchArea.containsPress
    property real pressScaleFactor: 0.95

    signal clicked

    scale: enabled ? touchArea.squeeze : 1
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (enabled) clicked()

    MouseArea {
        id: touchArea

        property real squeeze: containsPress ? root.pressScaleFactor : 1

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touchSize)
        height: Math.max(root.height, Theme.touchSize)
        scale: 1 / root.scale // Shrinking with the control, it would slip from under a finger near its edge.
        cursorShape: enabled && root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: UiButtonClickSound.Play()
        onClicked: root.clicked()

        Behavior on squeeze {
            id: jelly

            NumberAnimation {
                duration: jelly.targetValue < 1 ? Theme.quick : Theme.smooth
                easing.type: jelly.targetValue < 1 ? Easing.OutQuad : Easing.OutBack
            }
        }
    }
}
