pragma ComponentBehavior: Bound
import QtQuick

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
    readonly property real padding: compact ? Theme.margin : Theme.marginLarge

    implicitWidth: caption.implicitWidth + row.extrasWidth + 2 * padding
    implicitHeight: compact ? 36 : 52
    Accessible.name: text

    ButtonFace {
        id: face

        anchors.fill: parent
        tone: root.enabled ? root.tone : Theme.disabled
        radius: root.compact ? Theme.radiusSmall : Theme.radius

        Row {
            id: row

            readonly property real extrasWidth: (symbol.active ? symbol.width + spacing : 0) + (priceTag.active ? priceTag.width + spacing : 0)

            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            spacing: root.compact ? Theme.gapSmall : Theme.gap

            Loader {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                active: root.icon !== ""
                visible: active
                sourceComponent: Icon {
                    name: root.icon
                    size: root.textSize + 6
                    color: root.textColor
                }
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
            Loader {
                id: priceTag

                anchors.verticalCenter: parent.verticalCenter
                active: root.price !== ""
                visible: active
                sourceComponent: Rectangle {
                    implicitWidth: amount.implicitWidth + (root.compact ? Theme.gap : 2 * Theme.gap)
                    implicitHeight: root.compact ? 22 : 28
                    radius: Theme.radiusSmall
                    color: Theme.shade

                    CurrencyAmount {
                        id: amount

                        anchors.centerIn: parent
                        text: root.price
                        currency: root.currency
                        size: root.compact ? Theme.textSmall : Theme.textBody
                        color: root.textColor
                    }
                }
            }
        }
    }
}
