pragma ComponentBehavior: Bound
import QtQuick

// A cream panel whose children form a column, under a coloured band if it has a title.
Item {
    id: root

    default property alias content: column.data
    property string title
    property color tone: Theme.green
    property real padding: Theme.margin
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.y + column.implicitHeight + padding + Theme.lip

    Paper {
        anchors.fill: parent
        anchors.topMargin: banner.active ? 1 : 0 // Or it would shine through the band's soft edge.
    }
    Loader {
        id: banner

        width: root.width
        active: root.title !== ""
        sourceComponent: Banner {
            text: root.title
            tone: root.tone
        }
    }
    RtlColumn {
        id: column

        x: root.padding
        y: (banner.active ? banner.height : 0) + root.padding
        width: root.width - 2 * root.padding
        height: root.height - y - root.padding - Theme.lip
    }
}
