pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop
import Kickvale.Offers

// A LimitedOfferCard: what the offer grants in a grid, its countdown, and its price on the buy button, with the price
// before the discount struck out beside it.
Item {
    id: root

    required property LimitedOfferCard card
    property bool showBadge: true
    // A chip that the card's host sets on its top edge, beside the badge, which needs the same room above the name.
    property bool edgeChip: false

    implicitHeight: body.implicitHeight + 2 * Theme.margin + 5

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
    ColumnLayout {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin + 2
        spacing: Theme.gap

        RtlRow {
            Layout.fillWidth: true
            Layout.topMargin: badge.visible || root.edgeChip ? Theme.gap : 0
            spacing: Theme.gap

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.card.name
                verbatim: true
                size: Theme.textLarge
                bold: true
            }
            Chip {
                objectName: "discount"
                visible: root.card.discount !== ""
                text: root.card.discount
                size: Theme.textSmall
                tone: Theme.red
            }
        }
        Label {
            objectName: "description"
            Layout.fillWidth: true
            visible: root.card.description !== ""
            text: root.card.description
            verbatim: true
            size: Theme.textSmall
            color: Theme.inkMuted
            wraps: true
            maximumLineCount: 3
        }
        GridLayout {
            id: rewards

            objectName: "rewards"
            Layout.fillWidth: true
            columns: rows.count < 2 ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            layoutDirection: Qt.RightToLeft

            Repeater {
                id: rows

                model: root.card.rewards

                Rectangle {
                    id: row

                    required property int index
                    required property string currencyCode
                    required property string text
                    required property string previousText
                    required property string icon

                    objectName: "OfferItem_" + (row.currencyCode === "" ? "unknown" : row.currencyCode)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    implicitHeight: Math.max(Theme.touchSize + 8, amounts.implicitHeight + 2 * Theme.gap)
                    radius: Theme.radius
                    color: Theme.white
                    border.color: Theme.creamEdge

                    RtlRow {
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        spacing: Theme.gap

                        Art {
                            objectName: "Icon"
                            visible: row.icon !== ""
                            source: row.icon === "" ? "" : row.icon + ".svg"
                            size: Theme.iconLarge
                        }
                        ColumnLayout {
                            id: amounts

                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                objectName: "PreviousAmount"
                                Layout.fillWidth: true
                                visible: row.previousText !== ""
                                text: row.previousText
                                size: Theme.textSmall
                                color: Theme.red
                                font.strikeout: true
                            }
                            // A long currency name takes a second line rather than an ellipsis.
                            Label {
                                objectName: "amount"
                                Layout.fillWidth: true
                                text: row.text
                                size: Theme.textLarge
                                bold: true
                                wraps: true
                                maximumLineCount: 2
                            }
                        }
                    }
                }
            }
        }
        Notice {
            objectName: "timer"
            Layout.fillWidth: true
            icon: "timer-outline"
            text: root.card.remaining
            size: Theme.textSmall
        }
        RtlRow {
            Layout.fillWidth: true
            spacing: Theme.gap

            GameButton {
                objectName: "buy"
                Layout.fillWidth: true
                enabled: root.card.canBuy
                tone: Theme.green
                text: root.card.price
                Accessible.name: "خرید " + root.card.price
                onClicked: root.card.HandleBuy()
            }
            Label {
                objectName: "originalPrice"
                visible: root.card.originalPrice !== ""
                text: root.card.originalPrice
                size: Theme.textSmall
                color: Theme.red
                font.strikeout: true
            }
        }
    }
    Chip {
        id: badge

        objectName: "badge"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: parent.top
        anchors.topMargin: -Theme.gap
        visible: root.showBadge && root.card.badge !== ""
        text: root.card.badge
        verbatim: true
        size: Theme.textTiny
        tone: Theme.red
    }
    ShopBusyCover {
        anchors.fill: parent
        busy: root.card.isBusy
    }
}
