import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// What every chat dialog shows around its own children: the title with the close control, the line under it, and
// the status line with its retry button. It takes the part of the screen that its layout gives it.
Sheet {
    id: sheet

    required property SocialModal popup
    default property alias body: bodyColumn.data
    readonly property SocialPopupLayout layout: SocialPopupLayout {
        root: sheet.parent
        panel: sheet
        fitContentHeight: true
    }

    anchors.centerIn: undefined
    anchors.horizontalCenter: parent.horizontalCenter
    y: sheet.layout.panelY
    width: sheet.layout.panelWidth
    height: sheet.layout.panelHeight
    title: sheet.popup.title
    onCloseClicked: sheet.popup.Close()

    content: [
        Label {
            objectName: "subtitle"
            Layout.fillWidth: true
            visible: text !== ""
            text: sheet.popup.subtitle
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
            text: sheet.popup.status
            size: Theme.textSmall + 1
            color: sheet.popup.isError ? Theme.red : Theme.blue
            centered: true
            wraps: true
        },
        GameButton {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            visible: sheet.popup.canRetry
            compact: true
            icon: "refresh"
            text: "تلاش دوباره"
            tone: Theme.blue
            onClicked: sheet.popup.OnRetryClicked()
        }
    ]
}
