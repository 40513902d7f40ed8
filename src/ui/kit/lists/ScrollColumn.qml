import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A column that scrolls when it is taller than its place.
Flickable {
    id: root

    default property alias content: column.data
    property real padding: 0
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    Layout.fillWidth: true
    Layout.fillHeight: true
    contentHeight: column.implicitHeight + 2 * padding
    clip: true
    boundsBehavior: Flickable.OvershootBounds
    flickableDirection: Flickable.VerticalFlick

    RtlColumn {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
    }
    ScrollIndicator {
        view: root
    }
}
