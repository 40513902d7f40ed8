pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// The StarterPackItemController: the coins and the cash of the starter pack beside its price.
Item {
    id: root

    required property StarterPackItemController item

    implicitHeight: 128
    scale: root.item.scale

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.amber
        border.color: Qt.darker(Theme.amber, 1.25)
        border.width: 2

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: Theme.radius
            color: Theme.cream
        }
    }
    RtlRow {
        anchors.fill: parent
        anchors.margins: Theme.margin + 2
        spacing: Theme.margin

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.item.name
                verbatim: true
                size: Theme.textLarge
                bold: true
            }
            Repeater {
                model: [
                    { objectName: "coinAmount", text: root.item.coinAmount, art: "coin.svg" },
                    { objectName: "cashAmount", text: root.item.cashAmount, art: "cash.svg" }
                ]

                RtlRow {
                    id: amountRow

                    required property var modelData

                    Layout.fillWidth: true
                    visible: amountRow.modelData.text !== ""
                    spacing: Theme.gap

                    Art {
                        source: amountRow.modelData.art
                        size: Theme.icon
                    }
                    Label {
                        objectName: amountRow.modelData.objectName
                        Layout.fillWidth: true
                        text: amountRow.modelData.text
                        size: Theme.textBody
                        bold: true
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 132
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Item {
                Layout.fillHeight: true
            }
            Label {
                objectName: "originalPrice"
                Layout.fillWidth: true
                visible: root.item.originalPrice !== ""
                text: root.item.originalPrice
                size: Theme.textSmall
                color: Theme.red
                font.strikeout: true
                centered: true
            }
            GameButton {
                objectName: "buy"
                Layout.fillWidth: true
                compact: true
                enabled: !root.item.busy
                tone: Theme.green
                // A pack that the server gave no price keeps the plain label.
                text: root.item.price !== "" ? root.item.price : "خرید"
                Accessible.name: root.item.name + " " + root.item.price
                onClicked: root.item.Buy()
            }
        }
    }
    Chip {
        objectName: "badge"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: parent.top
        anchors.topMargin: -Theme.gap
        visible: root.item.badge !== ""
        text: root.item.badge
        verbatim: true
        size: Theme.textTiny
        tone: Theme.red
    }
    ShopDiscountTag {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.gap
        text: root.item.discount
    }
    ShopBusyCover {
        anchors.fill: parent
        busy: root.item.busy
    }
}
