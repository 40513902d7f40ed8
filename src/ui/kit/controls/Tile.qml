import QtQuick
import Kickvale.Ui

// A white choice on a card or a sheet. Its children are placed freely.
Pressable {
    id: root

    property bool selected: false
    property color color: selected ? Theme.mint : Theme.white

    implicitHeight: 60
    pressScaleFactor: 0.97
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.color
        border.color: root.selected ? Theme.green : Theme.creamEdge
        border.width: root.selected ? 2 : 1
    }
}
