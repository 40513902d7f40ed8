import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

EmptyState {
    id: root

    signal retryClicked

    icon: "cloud-alert"
    text: "دریافت اطلاعات انجام نشد."

    GameButton {
        objectName: "retry"
        Layout.alignment: Qt.AlignHCenter
        text: "تلاش دوباره"
        icon: "refresh"
        tone: Theme.blue
        onClicked: root.retryClicked()
    }
}
