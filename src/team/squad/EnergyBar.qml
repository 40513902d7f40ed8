import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A footballer's energy, with the percentage on its left unless `showsText` is off. It pulses when he is exhausted.
Item {
    id: root

    required property playerConditionView condition
    property bool showsText: true
    property alias dark: bar.dark
    property real pulse

    implicitWidth: bar.implicitWidth
    implicitHeight: showsText ? Theme.textSmall : bar.height

    SequentialAnimation on pulse {
        running: root.condition.isPulsing && root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0.45; to: 1; duration: 1600 }
        NumberAnimation { to: 0.45; duration: 1600 }
    }

    Bar {
        id: bar

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.showsText ? root.width - percentage.width - 2 : root.width
        height: 6
        value: root.condition.energyFill
        tone: Qt.alpha(root.condition.energyColor, root.condition.isPulsing ? root.pulse : 1)
    }
    Label {
        id: percentage

        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsText
        text: root.showsText ? root.condition.energyText : ""
        size: Theme.textMicro
        bold: true
        color: root.dark ? root.condition.energyColor : root.condition.energyTextColor
    }
}
