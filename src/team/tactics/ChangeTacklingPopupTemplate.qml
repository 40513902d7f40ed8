pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Team

TeamSettingSheet {
    id: root

    Repeater {
        model: root.popup.options

        TacklingOptionCard {
            Layout.fillWidth: true
            onClicked: root.popup.Select(optionId)
        }
    }
}
