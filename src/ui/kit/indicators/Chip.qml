import QtQuick
import Kickvale.Ui

// A short text on a coloured pill.
Rectangle {
    id: root

    property alias text: caption.text
    property alias verbatim: caption.verbatim
    property alias size: caption.size
    property alias textColor: caption.color
    /// A long text takes as many lines as it needs, in place of an ellipsis.
    property alias wraps: caption.wraps
    readonly property alias textHeight: caption.implicitHeight
    property string icon
    property color tone: Theme.nightRaised
    property real padding: Theme.gap

    readonly property real iconWidth: icon === "" ? 0 : symbol.width + Theme.gapSmall

    implicitWidth: caption.implicitWidth + iconWidth + 2 * padding
    implicitHeight: 2 * size
    radius: height * 0.4
    color: tone

    // Most chips have none, and a chip is built often. The Loader stays at the left: when it moved, it would resize
    // itself and move again.
    Loader {
        id: symbol

        anchors.verticalCenter: parent.verticalCenter
        active: root.icon !== ""
        // qmllint disable unqualified
        sourceComponent: Icon {
            x: (root.width + caption.width + root.iconWidth) / 2 - width
            name: root.icon
            size: caption.size + 3
            color: caption.color
        }
        // qmllint enable unqualified
    }
    Label {
        id: caption

        x: (root.width - width - root.iconWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - root.iconWidth - root.padding)
        size: Theme.textTiny
        bold: true
        color: Theme.textOn(root.tone)
    }
}
