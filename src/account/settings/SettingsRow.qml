import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A line of the settings: an icon and a name on the right, its control on the left.
Rectangle {
    id: root

    property string icon
    property string text
    default property alias control: slot.data

    Layout.fillWidth: true
    implicitHeight: 52
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: Theme.radiusSmall
            color: Theme.sand

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: Theme.iconSmall + 4
                color: Theme.nightBright
            }
        }
        Label {
            Layout.fillWidth: true
            text: root.text
            bold: true
        }
        Item {
            id: slot

            Layout.preferredWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }
}
