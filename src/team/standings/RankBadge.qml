import QtQuick
import Kickvale.Ui

// A place in the table: a medal for the first three.
ButtonFace {
    id: root

    property int rank
    property int size: 30

    objectName: "rank"
    implicitWidth: root.size
    implicitHeight: root.size + root.lip
    radius: root.size / 2
    lip: 2
    tone: root.rank === 1 ? Theme.amber : root.rank === 2 ? Theme.silver : root.rank === 3 ? Theme.bronze : Theme.blue

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        text: root.rank
        size: root.size / 2
        bold: true
        color: Theme.textOn(root.tone)
    }
}
