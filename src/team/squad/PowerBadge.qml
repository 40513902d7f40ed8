import QtQuick
import Kickvale.Ui

// A team's power, in gold on night blue.
Rectangle {
    property alias text: figure.text

    objectName: "power"
    implicitWidth: 56
    implicitHeight: 56
    radius: Theme.radius
    color: Theme.nightRaised

    Label {
        id: figure

        y: 2
        width: parent.width
        size: Theme.textTitle + 3
        weight: Font.Black
        color: Theme.gold
        centered: true
        fontSizeMode: Text.HorizontalFit
    }
    Label {
        y: 33
        width: parent.width
        text: "قدرت"
        size: Theme.textTiny
        color: Theme.mist
        centered: true
    }
}
