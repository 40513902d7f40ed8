import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Startup

Sheet {
    id: root

    required property UpdatePopup popup

    title: "نسخه جدید"
    closable: false

    MessageText {
        text: root.popup.message
    }

    RtlRow {
        GameButton {
            objectName: "update"
            Layout.fillWidth: true
            icon: "download"
            text: root.popup.updateText
            onClicked: root.popup.HandleUpdateClick()
        }

        GameButton {
            objectName: "later"
            Layout.fillWidth: true
            visible: !root.popup.isForced
            text: root.popup.laterText
            tone: Theme.neutral
            onClicked: root.popup.HandleLaterClick()
        }
    }
}
