import QtQuick
import Kickvale.Ui

Rectangle {
    id: root

    property alias text: amount.text
    property string currency
    // The accessible name of the plus button. Without one there is no button.
    property string plusText
    // The accessible name of the pill itself, where it leads somewhere. Without one it takes no tap.
    property string openText

    signal plusClicked
    signal openClicked

    // The room beside the amount, and the amount's width at its full size. In a narrower pill the amount's font
    // shrinks.
    readonly property real frameWidth: amount.anchors.leftMargin + amount.anchors.rightMargin
    readonly property alias amountWidth: amount.implicitWidth

    implicitHeight: 30
    radius: height / 2
    color: Theme.nightRaised

    Art {
        id: symbol

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        source: root.currency + ".svg"
        size: 18
    }

    Label {
        id: amount

        objectName: "amount"
        anchors.fill: parent
        anchors.leftMargin: plus.visible ? face.x + face.width + 2 : Theme.gapSmall
        anchors.rightMargin: symbol.anchors.rightMargin + symbol.width + 2
        size: Theme.textSmall + 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textMicro
        bold: true
        color: Theme.white
    }

    Pressable {
        objectName: "open"
        anchors.fill: parent
        visible: root.openText !== ""
        Accessible.name: root.openText
        onClicked: root.openClicked()
    }

    // Its touch area reaches over the amount rather than past the pill, where the next control lies.
    Pressable {
        id: plus

        objectName: "plus"
        width: Theme.touchSize
        height: parent.height
        visible: root.plusText !== ""
        Accessible.name: root.plusText
        onClicked: root.plusClicked()

        Rectangle {
            id: face

            x: 2
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: width
            radius: width / 2
            color: Theme.green

            Icon {
                anchors.fill: parent
                name: "plus"
                size: 12
            }
        }
    }
}
