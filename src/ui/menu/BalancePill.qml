import QtQuick
import Kickvale.Ui

Rectangle {
    id: root

    property alias text: amount.text
    property string currency
    // The accessible name of the plus button. Without one there is no button.
    property string plusText

    signal plusClicked

    implicitWidth: amount.implicitWidth + amount.anchors.leftMargin + amount.anchors.rightMargin
    implicitHeight: 30
    radius: height / 2
    color: Theme.nightRaised

    Art {
        id: symbol

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        source: root.currency + ".svg"
        size: 22
    }

    Label {
        id: amount

        objectName: "amount"
        anchors.fill: parent
        anchors.leftMargin: plus.visible ? plus.x + plus.width + 2 : Theme.gap
        anchors.rightMargin: symbol.width + 2 * Theme.gapSmall
        size: Theme.textSmall + 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        bold: true
        color: Theme.white
    }

    Pressable {
        id: plus

        objectName: "plus"
        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: root.plusText !== ""
        Accessible.name: root.plusText
        onClicked: root.plusClicked()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.green
        }

        Icon {
            anchors.fill: parent
            name: "plus"
            size: 14
        }
    }
}
