import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One of the team's settings: what it is, and how it is set now.
Tile {
    id: root

    property alias icon: symbol.name
    property alias caption: name.text
    property alias value: current.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 50
    Accessible.name: caption

    Icon {
        id: symbol

        x: root.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        size: 26
        color: Theme.green
    }
    Column {
        x: Theme.gap
        width: symbol.x - 2 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: -2

        Label {
            id: name

            width: parent.width
            size: Theme.textTiny
            color: Theme.inkMuted
        }
        Label {
            id: current

            objectName: "value"
            width: parent.width
            bold: true
        }
    }
}
