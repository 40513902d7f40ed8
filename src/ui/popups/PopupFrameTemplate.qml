import QtQuick
import Kickvale.Ui

// What every popup's template stands in: the scrim, which takes all input from the first frame, and the animations.
Item {
    id: root

    required property Popup popup
    readonly property Item contentContainer: content
    // Set by the PopupManager once the popup is filled; a kept frame loses it while it waits for the next popup.
    property bool isRevealed: false

    anchors.fill: parent
    opacity: !root.isRevealed || root.popup.isClosing ? 0 : 1

    Behavior on opacity {
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: !root.popup.isHoverable

        MouseArea {
            objectName: "background"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onClicked: root.popup.OnBackgroundClicked()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: content

        anchors.fill: parent

        SequentialAnimation on scale {
            running: root.isRevealed

            NumberAnimation { from: 0.7; to: 1.05; duration: 120; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 80; easing.type: Easing.InOutQuad }
        }
    }

    // Disabling the content instead would turn its buttons grey.
    MouseArea {
        objectName: "inputBlocker"
        anchors.fill: parent
        visible: root.popup.isPaused || root.popup.isClosing
        acceptedButtons: Qt.AllButtons
    }
}
