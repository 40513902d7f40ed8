import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// What every chat dialog shows around its own children: the title with the close control, the line under it, and
// the status line with its retry button.
Sheet {
    id: root

    required property SocialModal popup
    default property alias body: bodyColumn.data

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    content: [
        Label {
            objectName: "subtitle"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.popup.subtitle
            size: Theme.textSmall + 1
            color: Theme.inkMuted
            centered: true
            wraps: true
        },
        RtlColumn {
            id: bodyColumn

            Layout.fillWidth: true
            Layout.fillHeight: true
        },
        Label {
            objectName: "status"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.popup.status
            size: Theme.textSmall + 1
            color: root.popup.isError ? Theme.red : Theme.blue
            centered: true
            wraps: true
        },
        GameButton {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            visible: root.popup.canRetry
            compact: true
            icon: "refresh"
            text: "تلاش دوباره"
            tone: Theme.blue
            onClicked: root.popup.OnRetryClicked()
        }
    ]
}
