import QtQuick
import Kickvale.Ui

// The wordmark.
Item {
    id: root

    property int size: 46

    implicitWidth: word.implicitWidth
    implicitHeight: word.implicitHeight

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.round(root.size / 11)
        text: word.text
        font: word.font
        color: Theme.night
    }
    Label {
        id: word

        anchors.centerIn: parent
        text: "Kickvale"
        size: root.size
        weight: Font.Black
        color: Theme.white
    }
}
