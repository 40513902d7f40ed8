import QtQuick
import Kickvale.Ui

Pressable {
    id: root

    property string text
    property string icon
    property color tone: Theme.green
    property string price
    property string currency: "coin"
    property bool compact: false
    property int textSize: compact ? Theme.textSmall + 1 : Theme.textLarge

    readonly property color textColor: Theme.textOn(face.tone)

    implicitWidth: caption.implicitWidth + row.extrasWidth + 2 * (compact ? Theme.margin : Theme.marginLarge)
    implicitHeight: compact ? 36 : 52
    Accessible.name: text !== "" ? text : price

    ButtonFace {
        id: face

        anchors.fill: parent
        tone: root.enabled ? root.tone : Theme.disabled
        radius: root.compact ? Theme.radiusSmall : Theme.radius

        Row {
            id: row

            readonly property real extrasWidth: (root.icon !== "" ? symbol.width + spacing : 0)
                + (root.price !== "" ? priceTag.width + spacing : 0)

            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            spacing: root.compact ? Theme.gapSmall : Theme.gap

            Icon {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: root.textSize + 6
                color: root.textColor
            }
            Label {
                id: caption

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - row.extrasWidth - Theme.margin)
                text: root.text
                size: root.textSize
                bold: true
                color: root.textColor
            }
            // Most buttons have no price, and a button is built often.
            Loader {
                id: priceTag

                anchors.verticalCenter: parent.verticalCenter
                active: root.price !== ""
                // qmllint disable unqualified
                sourceComponent: Rectangle {
                    id: tag

                    readonly property bool alone: root.text === ""

                    width: amount.width + (alone ? 0 : root.compact ? Theme.gap : 2 * Theme.gap)
                    height: root.compact ? 22 : 28
                    radius: Theme.radiusSmall
                    color: alone ? "transparent" : Theme.shade

                    CurrencyAmount {
                        id: amount

                        anchors.centerIn: parent
                        text: root.price
                        currency: root.currency
                        size: tag.alone ? root.textSize : root.textSize - 2
                        color: root.textColor
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
