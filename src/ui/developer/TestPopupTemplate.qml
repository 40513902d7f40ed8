import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property TestPopup popup

    title: "Test Popup"
    onCloseClicked: root.popup.OnCloseClicked()

    TestInput {
        id: input

        Accessible.name: "Test input"
    }

    GameButton {
        objectName: "test"
        Layout.fillWidth: true
        text: "Test"
        onClicked: root.popup.OnTestClicked(input.text)
    }
}
