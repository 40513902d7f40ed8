import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One reason of the report dialog, for a list of SocialReasonItem: a card whose mark and colour say whether it is
// the coach's choice.
Tile {
    id: root

    required property int index
    required property string reasonCode
    required property string title
    // The Tile's own `selected` is bound to it.
    required property bool selected

    signal reasonClicked(string reasonCode)

    objectName: "reason" + index
    implicitHeight: Math.max(Theme.touchSize + 8, caption.implicitHeight + 2 * Theme.margin)
    color: root.selected ? Theme.green : Theme.white
    Accessible.name: root.title
    onClicked: root.reasonClicked(root.reasonCode)

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        Rectangle {
            objectName: "selectionMarker"
            Layout.preferredWidth: Theme.icon
            Layout.preferredHeight: Theme.icon
            radius: width / 2
            color: root.selected ? Theme.white : "transparent"
            border.color: root.selected ? Theme.white : Theme.creamShade
            border.width: 2

            Icon {
                anchors.centerIn: parent
                visible: root.selected
                name: "check-bold"
                size: Theme.iconSmall
                color: Theme.green
            }
        }
        Label {
            id: caption

            objectName: "label"
            Layout.fillWidth: true
            text: root.title
            verbatim: true
            bold: true
            size: Theme.textLarge - 1
            color: root.selected ? Theme.white : Theme.ink
            wraps: true
            maximumLineCount: 2
        }
    }
}
