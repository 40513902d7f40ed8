import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A footballer's energy, with the percentage on its left. It pulses when he is exhausted.
Item {
    id: root

    required property playerConditionView condition
    property real pulse

    objectName: "energy"
    implicitWidth: bar.implicitWidth
    implicitHeight: Theme.textSmall

    SequentialAnimation on pulse {
        running: sight.isSeen
        loops: Animation.Infinite

        NumberAnimation { from: 0.45; to: 1; duration: 1600 }
        NumberAnimation { to: 0.45; duration: 1600 }
    }

    Sight {
        id: sight

        item: root.condition.isPulsing ? root : null
    }

    Bar {
        id: bar

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - percentage.width - 2
        height: 6
        value: root.condition.energyFill
        tone: Qt.alpha(root.condition.energyColor, sight.isSeen ? root.pulse : 1)
    }

    Label {
        id: percentage

        anchors.verticalCenter: parent.verticalCenter
        text: root.condition.energyText
        size: Theme.textMicro
        bold: true
        color: root.condition.energyTextColor
    }
}
