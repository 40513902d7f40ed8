import QtQuick
import Kickvale.Ui

// A cream panel whose children form a column, under a coloured band if it has a title.
Item {
    id: root

    default property alias content: column.data
    property alias title: banner.text
    property alias tone: banner.tone
    property real padding: Theme.margin
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.y + column.implicitHeight + padding + Theme.lip

    Paper {
        anchors.fill: parent
        anchors.topMargin: Math.max(0, banner.height - radius) // Or it would shine through the band's soft edge.
    }
    Banner {
        id: banner

        width: root.width
        height: text === "" ? 0 : implicitHeight
        visible: height > 0
    }
    RtlColumn {
        id: column

        x: root.padding
        y: banner.height + root.padding
        width: root.width - 2 * root.padding
        height: root.height - y - root.padding - Theme.lip
    }
}
