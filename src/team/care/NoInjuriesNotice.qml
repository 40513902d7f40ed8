import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Notice {
    objectName: "noInjuries"
    Layout.fillWidth: true
    implicitHeight: 68
    radius: Theme.radius
    tone: Theme.mint
    icon: "check-circle"
    text: "هیچ بازیکنی مصدوم نیست"
    textColor: Theme.shadowOf(Theme.green)
}
