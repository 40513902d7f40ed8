pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A footballer's injury, suspension and yellow cards, one below the other unless `columns` is 2.
Grid {
    id: root

    required property playerConditionView condition
    property int size: Theme.textMicro
    property real chipHeight: size + 6

    columns: 1
    spacing: 2
    layoutDirection: Qt.RightToLeft
    horizontalItemAlignment: Grid.AlignHCenter

    Repeater {
        model: root.condition.badges

        Chip {
            required property var modelData

            implicitHeight: root.chipHeight
            text: modelData.text
            tone: modelData.background
            textColor: modelData.foreground
            size: root.size
            padding: Theme.gapSmall
        }
    }
}
