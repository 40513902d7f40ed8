pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// `value` of `count` stars are lit, from the right.
Row {
    id: root

    property int value: 0
    property int count: 5
    property int size: Theme.iconSmall
    property bool dark: false

    layoutDirection: Qt.RightToLeft

    Repeater {
        model: root.count

        Icon {
            required property int index

            name: "star"
            size: root.size
            color: index < root.value ? Theme.amber : root.dark ? Theme.nightBright : Theme.creamEdge
        }
    }
}
