pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// Tactics and play styles: the diagram of the selected option above a button for each.
TeamSettingSheet {
    id: root

    Pitch {
        Layout.fillWidth: true
        implicitHeight: 176

        Art {
            objectName: "preview"
            anchors.fill: parent
            source: root.popup.preview === "" ? "" : Qt.resolvedUrl(root.popup.preview)
        }
    }
    Grid {
        id: grid

        Layout.fillWidth: true
        columns: buttons.count === 3 ? 3 : 2
        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft

        Repeater {
            id: buttons

            model: root.popup.options

            TacticOptionButton {
                width: (root.width - 2 * root.padding + grid.spacing) / grid.columns - grid.spacing
                onClicked: root.popup.Select(optionId)
            }
        }
    }
}
