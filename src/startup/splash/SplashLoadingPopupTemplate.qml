import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Startup

Card {
    id: root

    required property SplashLoadingPopup popup

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.marginLarge
    anchors.bottomMargin: 48

    Label {
        Layout.fillWidth: true
        text: root.popup.loadingText
        bold: true
        centered: true
    }

    Bar {
        Layout.fillWidth: true
        Layout.preferredHeight: 14
        value: root.popup.fill

        Behavior on value {
            NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
        }
    }
}
