import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property RefillEnergyPopup popup

    title: "انرژی‌زای تیمی"
    onCloseClicked: root.popup.Close()

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 132
        implicitHeight: 132
        radius: 66
        color: Theme.sand

        Art {
            anchors.centerIn: parent
            source: Qt.resolvedUrl("energy-drink.svg")
            size: 108
        }
    }
    Label {
        Layout.fillWidth: true
        text: "بازیکنان خسته‌اند!"
        size: Theme.textTitle
        bold: true
        centered: true
    }
    Label {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapSmall
        text: "با یک نوشیدنی انرژی‌زا، انرژی همهٔ بازیکنان به ۱۰۰٪ می‌رسد."
        color: Theme.inkMuted
        centered: true
        wraps: true
    }
    GameButton {
        objectName: "refill"
        Layout.fillWidth: true
        text: "مصرف"
        icon: "lightning-bolt"
        enabled: root.popup.canRefill
        price: root.popup.price
        currency: root.popup.currency
        onClicked: root.popup.OnRefillClicked()
    }
}
