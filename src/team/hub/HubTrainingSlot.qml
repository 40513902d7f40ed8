import QtQuick
import Kickvale.Ui

Rectangle {
    id: root

    required property string icon
    required property string category
    required property string playerName
    required property string status
    required property real progress
    required property bool isActive
    required property bool canClaim

    objectName: "slot"
    implicitHeight: 88
    radius: Theme.radiusSmall
    color: canClaim ? Theme.mint : Theme.white
    border.color: canClaim ? Theme.green : Theme.creamEdge

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        name: root.icon
        color: Theme.green
    }
    Label {
        y: 30
        width: root.width
        text: root.category
        size: Theme.textTiny
        color: Theme.inkMuted
        centered: true
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        visible: !root.isActive
        name: "plus-circle"
        color: Theme.creamShade
    }
    Label {
        x: Theme.gapSmall
        y: 46
        width: root.width - 2 * x
        text: root.playerName
        verbatim: true
        size: Theme.textTiny
        bold: true
        centered: true
    }
    Bar {
        x: 5
        y: root.height - height - x
        width: root.width - 2 * x
        height: 16
        visible: root.isActive
        value: root.progress
        tone: root.canClaim ? Theme.lime : Theme.sky

        Label {
            anchors.centerIn: parent
            text: root.status
            size: Theme.textMicro + 1
            bold: true
        }
    }
}
