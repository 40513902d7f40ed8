import QtQuick
import Kickvale.Ui

// A pack's discount, "%30" over "تخفیف", in a red tag; nothing without one.
Rectangle {
    id: root

    property alias text: caption.text

    objectName: "discount"
    visible: root.text !== ""
    width: caption.implicitWidth + Theme.gap
    height: caption.implicitHeight + Theme.gapSmall
    radius: Theme.radiusSmall
    color: Theme.red

    Label {
        id: caption

        anchors.centerIn: parent
        size: Theme.textTiny
        bold: true
        color: Theme.white
        centered: true
        wraps: true
        lineHeight: 0.9
    }
}
