import QtQuick
import Kickvale.Ui

Sheet {
    id: root

    required property InfoPopup popup

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    MessageText {
        text: root.popup.description
    }
}
