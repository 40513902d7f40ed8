pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property TeamTrainingPopup popup

    width: Theme.canvasWidth - 2 * Theme.margin
    padding: Theme.margin
    title: "تمرین"
    onCloseClicked: root.popup.Close()

    Label {
        Layout.fillWidth: true
        text: "از هر پست یک بازیکن را تمرین دهید تا قوی‌تر شود."
        size: Theme.textSmall
        centered: true
        color: Theme.inkMuted
    }
    Repeater {
        model: root.popup.slotViews

        TeamTrainingSlotCard {
            Layout.fillWidth: true
            popup: root.popup
        }
    }
}
