import QtQuick
import Kickvale.Ui

// The title band of a card or a sheet: round above, square below.
Rectangle {
    id: root

    property alias text: caption.text
    property alias verbatim: caption.verbatim
    property alias size: caption.size
    property color tone: Theme.green
    property color highlight: Theme.highlightOf(tone)
    property real padding: Theme.margin

    implicitHeight: 36
    radius: Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: root.highlight }
        GradientStop { position: 1 - root.radius / Math.max(root.height, root.radius); color: root.tone }
    }

    Rectangle {
        y: root.height - height
        width: root.width
        height: root.radius
        color: root.tone
    }
    Label {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        size: Theme.textLarge
        bold: true
        centered: true
        color: Theme.textOn(root.tone)
    }
}
