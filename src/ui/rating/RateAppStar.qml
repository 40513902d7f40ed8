import QtQuick
import Kickvale.Ui

// It is picked as the finger comes down, and beckons until some star has been.
Pressable {
    id: root

    property int rank
    property bool filled: false
    property bool idle: false

    signal selected

    implicitWidth: 58
    implicitHeight: 76
    pressScaleFactor: 0.85
    Accessible.name: root.rank + " ستاره"
    onPressedChanged: if (root.pressed) root.selected()
    onClicked: root.selected()

    Art {
        id: star

        property real fade

        anchors.horizontalCenter: parent.horizontalCenter
        size: 52
        source: root.filled ? "star-full.svg" : "star-empty.svg"
        opacity: sight.isSeen ? fade : 1

        SequentialAnimation on fade {
            running: sight.isSeen
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.3; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    Sight {
        id: sight

        item: root.idle ? star : null
    }

    Label {
        anchors.bottom: parent.bottom
        width: root.width
        text: root.rank
        bold: true
        centered: true
        color: root.filled ? Theme.inkWarm : Theme.inkMuted
    }
}
