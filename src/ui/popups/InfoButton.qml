import QtQuick
import Kickvale.Ui

// Opens an explanation of what stands beside it.
IconButton {
    id: root

    property alias title: panel.title
    property alias description: panel.description

    objectName: "info"
    icon: "information-outline"
    text: root.title
    onClicked: panel.OpenInfoPopup()

    InfoPanelData {
        id: panel
    }
}
