import QtQuick
import Kickvale.Ui
import Kickvale.Team

Tile {
    id: root

    required property string optionId
    required property string label
    required property string tag
    required property color dotColor
    required property bool isSelected
    required property bool isCurrent

    objectName: optionId
    implicitHeight: 62
    selected: isSelected
    Accessible.name: label

    Rectangle {
        id: dot

        x: root.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSmall
        height: width
        radius: width / 2
        color: root.dotColor
    }
    OptionCaption {
        anchors.left: tagChip.right
        anchors.right: dot.left
        anchors.margins: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        size: Theme.textLarge
        isCurrent: root.isCurrent
    }
    Chip {
        id: tagChip

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: root.tag
        tone: root.dotColor
    }
}
