import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

SocialSheet {
    id: root

    readonly property SocialConfirmPopup confirmPopup: root.popup as SocialConfirmPopup

    RtlRow {
        Layout.fillWidth: true

        GameButton {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.confirmPopup.confirmLabel
            tone: Theme.red
            onClicked: root.confirmPopup.OnConfirmClicked()
        }
        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "انصراف"
            tone: Theme.neutral
            onClicked: root.confirmPopup.OnCancelClicked()
        }
    }
}
