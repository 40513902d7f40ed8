pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One button for each link of a section, in rows; a link that the server didn't give is greyed out.
GridLayout {
    id: root

    property alias model: buttons.model
    property color tone

    signal opened(int link)

    Layout.fillWidth: true
    layoutDirection: Qt.RightToLeft
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    Repeater {
        id: buttons

        GameButton {
            required property string controlName
            required property string caption
            required property string symbol
            required property int link
            required property bool available

            objectName: controlName
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            compact: true
            enabled: available
            tone: root.tone
            text: caption
            icon: symbol
            onClicked: root.opened(link)
        }
    }
}
