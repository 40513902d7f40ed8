import QtQuick
import Kickvale.Ui

Art {
    property alias moodSprite: face.source

    implicitWidth: 119
    implicitHeight: 136
    source: "assistant.svg"

    Art {
        id: face

        anchors.fill: parent
    }
}
