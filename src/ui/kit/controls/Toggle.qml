import QtQuick
import Kickvale.Ui

// An on and off switch. It shows `checked` as its screen has it, and only asks for the other state when tapped.
Pressable {
    id: root

    property bool checked: false
    property string text // Its accessible name.

    signal toggled(bool checked)

    implicitWidth: 52
    implicitHeight: 30
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    onClicked: root.toggled(!root.checked)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Theme.green : Theme.neutral
        border.color: Theme.shade
        border.width: 1

        Behavior on color {
            ColorAnimation { duration: Theme.smooth }
        }
    }
    // On the left when on, as the track's start is on the right.
    Rectangle {
        width: root.height - 6
        height: width
        radius: width / 2
        x: root.checked ? 3 : root.width - width - 3
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.white

        Behavior on x {
            NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutQuad }
        }
    }
}
