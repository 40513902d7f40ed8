import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// What the three pickers share. Its children show the options.
Sheet {
    id: root

    required property TeamSettingPopup popup
    default property alias options: optionColumn.data

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    content: [
        Label {
            Layout.fillWidth: true
            text: root.popup.subtitle
            size: Theme.textSmall + 1
            color: Theme.inkMuted
            centered: true
            wraps: true
        },
        RtlColumn {
            id: optionColumn
        },
        FreeChangeNotice {
            countdown: root.popup.countdown
        },
        GameButton {
            objectName: "submit"
            Layout.fillWidth: true
            text: "ثبت تغییر"
            enabled: root.popup.canSubmit
            price: root.popup.countdown.costText
            currency: root.popup.countdown.currency
            onClicked: root.popup.OnSubmitClicked()
        }
    ]
}
