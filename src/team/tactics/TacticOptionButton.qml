import QtQuick
import Kickvale.Ui
import Kickvale.Team

Tile {
    id: root

    required property string optionId
    required property string label
    required property bool isSelected
    required property bool isCurrent

    objectName: optionId
    implicitHeight: 54
    selected: isSelected
    Accessible.name: label

    OptionCaption {
        anchors.centerIn: parent
        width: root.width - Theme.gap
        text: root.label
        isCurrent: root.isCurrent
        centered: true
    }
}
