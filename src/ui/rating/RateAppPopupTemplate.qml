pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property RateAppPopup popup

    title: "نظرت برامون مهمه"
    onCloseClicked: root.popup.Close()

    AssistantCoach {
        Layout.alignment: Qt.AlignHCenter
        moodSprite: "assistant-smile.svg"
    }

    Label {
        objectName: "message"
        Layout.fillWidth: true
        text: root.popup.message
        size: Theme.textTitle
        bold: true
        centered: true
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: root.popup.starCount

            RateAppStar {
                required property int index

                objectName: "star" + rank
                rank: index + 1
                filled: rank <= root.popup.selectedCount
                idle: root.popup.selectedCount === 0
                onSelected: root.popup.OnStarSelected(rank)
            }
        }
    }

    GameButton {
        objectName: "submit"
        Layout.fillWidth: true
        enabled: root.popup.selectedCount > 0
        text: "ثبت امتیاز"
        onClicked: root.popup.HandleSubmitClick()
    }
}
