import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// One ShopPackageItem: its picture and amount over its price, with the pack's badge and discount.
Item {
    id: root

    required property ShopPackageItem item
    /// The picture of a pack that has none of its own.
    required property string defaultIcon
    required property color tone

    implicitHeight: content.implicitHeight + 3 * Theme.gap
    scale: root.item.scale

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.gap
        radius: Theme.radius
        color: Theme.white
        border.color: Theme.creamEdge

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3
            height: 76
            radius: Theme.radius - 3
            color: Qt.lighter(root.tone, 1.75)
        }
    }
    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.topMargin: 2 * Theme.gap
        anchors.margins: Theme.gap
        spacing: 2

        Art {
            objectName: "icon"
            Layout.alignment: Qt.AlignHCenter
            size: 62
            source: root.item.icon !== "" ? Qt.resolvedUrl(root.item.icon) : root.defaultIcon
        }
        Label {
            objectName: "amount"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            text: root.item.amount
            size: Theme.textLarge
            bold: true
            centered: true
        }
        Label {
            objectName: "name"
            Layout.fillWidth: true
            text: root.item.name
            verbatim: true
            size: Theme.textTiny
            color: Theme.inkMuted
            centered: true
        }
        Item {
            Layout.fillHeight: true
        }
        Label {
            objectName: "originalPrice"
            Layout.fillWidth: true
            visible: root.item.originalPrice !== ""
            text: root.item.originalPrice
            size: Theme.textTiny
            color: Theme.red
            font.strikeout: true
            centered: true
        }
        GameButton {
            objectName: "buy"
            Layout.fillWidth: true
            compact: true
            textSize: Theme.textSmall
            enabled: !root.item.busy
            tone: Theme.green
            // A pack that the server gave no price keeps the plain label.
            text: root.item.price !== "" ? root.item.price : "خرید"
            Accessible.name: root.item.amount + " " + root.item.price
            onClicked: root.item.Buy()
        }
    }
    Chip {
        objectName: "badge"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.item.badge !== ""
        text: root.item.badge
        verbatim: true
        size: Theme.textTiny
        tone: Theme.blue
    }
    // Across the card's top edge, as the badge is, so that it leaves the card's rounded corner whole.
    ShopDiscountTag {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: Theme.gapSmall
        text: root.item.discount
    }
    ShopBusyCover {
        anchors.fill: parent
        anchors.topMargin: Theme.gap
        busy: root.item.busy
    }
}
