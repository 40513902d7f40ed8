pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// A section of ShopPackageItem cards under its heading, three to a row; hidden without cards.
ColumnLayout {
    id: root

    required property var packs
    required property string title
    required property string icon
    required property string defaultIcon
    required property color tone

    Layout.fillWidth: true
    visible: cards.count > 0
    spacing: Theme.gap

    ShopSectionTitle {
        text: root.title
        icon: root.icon
    }
    GridLayout {
        id: grid

        // Of the page's width, which the cards do not change.
        readonly property real cardWidth: (root.parent.width - 2 * columnSpacing) / 3

        Layout.fillWidth: true
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        layoutDirection: Qt.RightToLeft

        Repeater {
            id: cards

            model: root.packs

            ShopPackCard {
                required property ShopPackageItem modelData
                required property int index

                objectName: "pack" + index
                Layout.preferredWidth: grid.cardWidth
                Layout.fillHeight: true
                item: modelData
                defaultIcon: root.defaultIcon
                tone: root.tone
            }
        }
    }
}
