import QtQuick
import Kickvale.Ui

// An amount with its currency on the right: "coin", "cash", "gem", "cup", or the address of an icon.
Item {
    id: root

    property alias text: amount.text
    property alias verbatim: amount.verbatim
    property alias size: amount.size
    property alias color: amount.color
    property string currency: "coin"

    implicitWidth: amount.implicitWidth + Theme.gapSmall + symbol.width
    implicitHeight: amount.implicitHeight

    Art {
        id: symbol

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: root.currency === "" || root.currency.endsWith(".svg") ? root.currency : root.currency + ".svg"
        size: Math.round(amount.size * 1.45)
    }
    Label {
        id: amount

        anchors.fill: parent
        anchors.rightMargin: symbol.width + Theme.gapSmall
        bold: true
        fontSizeMode: Text.HorizontalFit // An amount that is cut short would read as another amount.
        minimumPixelSize: 8
    }
}
