import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property ConfirmPopup popup

    closable: false

    MessageText {
        text: root.popup.message
    }

    RtlRow {
        GameButton {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.popup.confirmText
            onClicked: root.popup.OnConfirmClicked()
        }

        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.popup.cancelText
            tone: Theme.neutral
            onClicked: root.popup.OnCancelClicked()
        }
    }
}
