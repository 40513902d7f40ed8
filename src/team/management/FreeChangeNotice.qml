import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Notice {
    required property FreeChangeCountdown countdown

    objectName: "freeChangeTimer"
    Layout.fillWidth: true
    visible: countdown.isPaid
    icon: "timer-outline"
    text: "تغییر رایگان بعدی " + countdown.timerText
}
