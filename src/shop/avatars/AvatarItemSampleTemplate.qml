import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// An AvatarItemSample: the picture in its frame, the name, and the way to wear or buy it; the one that is worn
// carries its sign instead.
Rectangle {
    id: root

    required property string packageCode
    required property string currencyCode
    required property string name
    required property string imageUrl
    required property bool isSelected
    required property bool showsSelect
    required property bool showsBuy
    required property string price
    required property string priceIcon
    required property bool canSelect
    required property bool canBuy

    signal selectClicked
    signal buyClicked

    implicitHeight: 76
    radius: Theme.radius
    color: isSelected ? Theme.mint : Theme.white
    border.color: isSelected ? Theme.green : Theme.creamEdge
    border.width: isSelected ? 2 : 1
    Accessible.name: name

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gap
        spacing: Theme.margin

        Rectangle {
            objectName: "frame"
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            radius: Theme.radiusSmall + 2
            color: Theme.sky
            border.color: root.isSelected ? Theme.green : Theme.creamShade
            border.width: 3

            Picture {
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 3
                radius: Theme.radiusSmall - 1
                url: root.imageUrl
                placeholder: "blank-portrait.svg"
                failurePrefix: "[AvatarItemSample] Failed to load avatar image "
            }
        }
        Label {
            objectName: "name"
            Layout.fillWidth: true
            text: root.name
            verbatim: true
            bold: true
            size: Theme.textLarge
        }
        Chip {
            objectName: "selectedSign"
            visible: root.isSelected
            icon: "check-bold"
            text: "انتخاب‌شده"
            tone: Theme.green
        }
        GameButton {
            objectName: "select"
            visible: root.showsSelect
            Layout.preferredWidth: 96
            compact: true
            tone: Theme.blue
            text: "انتخاب"
            enabled: root.canSelect
            onClicked: root.selectClicked()
        }
        GameButton {
            objectName: "buy"
            visible: root.showsBuy
            Layout.minimumWidth: 96
            compact: true
            tone: Theme.green
            text: "خرید"
            price: root.price
            currency: root.priceIcon
            enabled: root.canBuy
            Accessible.name: "خرید " + root.name
            onClicked: root.buyClicked()
        }
    }
}
