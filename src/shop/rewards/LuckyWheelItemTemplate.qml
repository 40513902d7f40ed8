import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// A LuckyWheelItem: the wheel's entry, whose button opens it and counts down to the next free spin.
Card {
    id: root

    required property LuckyWheelItem item

    objectName: "luckyWheel"
    title: "گردونه شانس"
    tone: Theme.amber
    Accessible.name: title

    RtlRow {
        Layout.fillWidth: true
        spacing: Theme.margin

        Icon {
            name: "ferris-wheel"
            size: Theme.iconLarge
            color: Theme.orange
        }
        Label {
            Layout.fillWidth: true
            text: "هر روز یک چرخش رایگان"
            color: Theme.inkMuted
        }
        GameButton {
            objectName: "open"
            Layout.minimumWidth: 132
            compact: true
            text: root.item.openButtonText
            icon: "rotate-right"
            tone: Theme.amber
            onClicked: root.item.OnOpenClicked()
        }
    }
}
