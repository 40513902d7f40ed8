import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A figure over its caption. Several share a row equally.
Rectangle {
    id: root

    property alias text: figure.text
    property alias size: figure.size
    property alias tone: figure.color
    property alias caption: label.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.height + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge

    Column {
        id: column

        x: Theme.gapSmall
        y: Theme.gap
        width: root.width - 2 * Theme.gapSmall

        Label {
            id: figure

            objectName: "figure"
            width: column.width
            size: Theme.textTitle
            bold: true
            centered: true
            color: Theme.nightRaised
            fontSizeMode: Text.HorizontalFit
        }
        Label {
            id: label

            width: column.width
            size: Theme.textSmall
            centered: true
            color: Theme.inkMuted
        }
    }
}
