import QtQuick
import Kickvale.Ui

// A bare icon, or with a tone a small square button. Its text is only its accessible name.
Pressable {
    id: root

    property string icon
    property string text
    property color tone: "transparent"
    property color color: raised ? Theme.textOn(tone) : Theme.mist
    property int size: raised ? 34 : Theme.touchSize
    property int iconSize: Math.round(size * 0.6)

    readonly property bool raised: tone.a > 0

    implicitWidth: size
    implicitHeight: size
    opacity: enabled || raised ? 1 : 0.4
    Accessible.name: text

    ButtonFace {
        id: face

        anchors.fill: parent
        visible: root.raised
        tone: root.enabled ? root.tone : Theme.disabled
        radius: Theme.radiusSmall
        lip: 3
    }
    Icon {
        anchors.fill: parent
        anchors.bottomMargin: root.raised ? face.lip : 0
        name: root.icon
        size: root.iconSize
        color: root.color
    }
}
