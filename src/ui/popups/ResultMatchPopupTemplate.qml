import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property ResultMatchPopup popup

    title: "نتیجه بازی"
    onCloseClicked: root.popup.Close()

    MessageText {
        text: root.popup.resultText
        verbatim: true
    }

    GameButton {
        objectName: "returnToMenu"
        Layout.fillWidth: true
        text: "بازگشت به منو"
        onClicked: root.popup.ReturnToMenu()
    }
}
