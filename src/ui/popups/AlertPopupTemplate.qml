import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property AlertPopup popup

    closable: false

    MessageText {
        text: root.popup.message
    }

    GameButton {
        objectName: "okay"
        Layout.fillWidth: true
        text: root.popup.buttonText
        onClicked: root.popup.OnOkayClicked()
    }
}
