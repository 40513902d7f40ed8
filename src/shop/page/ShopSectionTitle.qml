import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The heading of a section of the shop, on the night-blue page.
RtlRow {
    id: root

    property alias text: caption.text
    property alias icon: symbol.name

    Layout.fillWidth: true
    spacing: Theme.gap

    Icon {
        id: symbol

        size: Theme.icon
        color: Theme.gold
    }
    Label {
        id: caption

        Layout.fillWidth: true
        size: Theme.textTitle
        bold: true
        color: Theme.white
    }
}
