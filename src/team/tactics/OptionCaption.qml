import QtQuick
import Kickvale.Ui

// An option's name, and below it whether the team plays that way now.
Column {
    id: root

    property alias text: name.text
    property alias size: name.size
    property bool isCurrent: false
    property bool centered: false

    spacing: -2

    Label {
        id: name

        width: root.width
        bold: true
        centered: root.centered
    }
    Label {
        width: root.width
        visible: root.isCurrent
        text: "انتخاب فعلی"
        size: Theme.textTiny
        color: Theme.inkMuted
        centered: root.centered
    }
}
