import QtQuick
import Kickvale.Ui

// A FormationOption: its name, and while it is locked the price of unlocking it.
Tile {
    id: root

    required property string label
    required property bool isSelected
    required property bool isUnlocked
    required property string cost

    implicitWidth: Math.min(120, Math.max(55, name.implicitWidth + 2 * name.x))
    selected: isSelected
    color: isSelected ? Theme.green : isUnlocked ? Theme.white : Theme.sand
    Accessible.name: label

    Label {
        id: name

        x: 3
        y: (root.height - height) / 2 - (root.isUnlocked ? 0 : Theme.gap)
        width: root.width - 2 * x
        text: root.label
        size: Theme.textSmall + 1
        bold: true
        centered: true
        color: root.isSelected ? Theme.white : root.isUnlocked ? Theme.ink : Theme.inkMuted
    }
    Row {
        objectName: "lock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - Theme.gapSmall
        visible: !root.isUnlocked

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock"
            size: Theme.textSmall
            color: Theme.inkMuted
        }
        CurrencyAmount {
            visible: text !== ""
            text: root.isUnlocked ? "" : root.cost
            currency: text !== "" ? "coin" : ""
            size: Theme.textMicro + 1
        }
    }
}
