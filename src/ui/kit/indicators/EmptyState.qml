import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// Stands in for a list that has nothing to show. Its children, such as a button, go below the text.
Item {
    id: root

    default property alias content: column.data
    property alias text: message.text
    property alias verbatim: message.verbatim
    property alias icon: symbol.name
    property bool dark: false

    implicitWidth: 240
    implicitHeight: column.implicitHeight + 2 * Theme.marginLarge
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: root.width - 2 * Theme.marginLarge
        spacing: Theme.margin

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 84
            implicitHeight: 84
            radius: 42
            color: root.dark ? Theme.glass : Theme.sand

            Icon {
                id: symbol

                anchors.centerIn: parent
                name: "soccer"
                size: 48
                color: root.dark ? Theme.mist : Theme.creamShade
            }
        }
        Label {
            id: message

            Layout.fillWidth: true
            centered: true
            wraps: true
            color: root.dark ? Theme.mist : Theme.inkMuted
        }
    }
}
