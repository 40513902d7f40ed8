import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Account

FittedSheet {
    id: root

    required property NotificationSettingsPopup popup

    fitter: root.popup
    title: "تنظیمات اعلان‌ها"

    SettingsRow {
        icon: "forum"
        text: "اعلان‌های گفتگوی لیگ"

        Toggle {
            objectName: "chatToggle"
            text: "اعلان‌های گفتگوی لیگ"
            enabled: root.popup.canSwitch
            checked: root.popup.chatOn
            onToggled: on => root.popup.SetChatOn(on)
        }
    }
    SettingsRow {
        icon: "bell"
        text: "اعلان‌های عمومی بازی"

        Toggle {
            objectName: "generalToggle"
            text: "اعلان‌های عمومی بازی"
            enabled: root.popup.canSwitch
            checked: root.popup.generalOn
            onToggled: on => root.popup.SetGeneralOn(on)
        }
    }
    Label {
        objectName: "status"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        visible: text !== ""
        text: root.popup.status
        verbatim: true
        wraps: true
        centered: true
        size: Theme.textSmall + 1
        color: Theme.inkMuted
    }
    GameButton {
        objectName: "retryButton"
        Layout.alignment: Qt.AlignHCenter
        visible: root.popup.canRetry
        compact: true
        tone: Theme.blue
        icon: "refresh"
        text: "تلاش دوباره"
        onClicked: root.popup.Retry()
    }
}
