import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

TextInput {
    objectName: "input"
    Layout.fillWidth: true
    Layout.preferredHeight: Theme.touchSize
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    clip: true
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textLarge
    verticalAlignment: TextInput.AlignVCenter
    Accessible.role: Accessible.EditableText

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.radiusSmall
        color: Theme.white
        border.color: Theme.creamEdge
        border.width: 2
    }
}
