import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

SocialSheet {
    id: root

    readonly property SocialMessageActionsPopup actions: root.popup as SocialMessageActionsPopup

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(preview.implicitHeight, root.actions.previewHeight)
        radius: Theme.radiusSmall
        color: Theme.sand
        border.color: Theme.creamEdge

        ScrollColumn {
            id: preview

            anchors.fill: parent
            padding: Theme.gap

            Label {
                objectName: "preview"
                Layout.fillWidth: true
                text: root.actions.preview
                wraps: true
            }
        }
    }
    Grid {
        id: buttons

        Layout.fillWidth: true
        columns: 2
        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft

        readonly property real cellWidth: (width - spacing) / 2

        GameButton {
            objectName: "reply"
            width: buttons.cellWidth
            visible: root.actions.canReply
            icon: "reply"
            text: "پاسخ"
            tone: Theme.blue
            onClicked: root.actions.OnReplyClicked()
        }
        GameButton {
            objectName: "edit"
            width: buttons.cellWidth
            visible: root.actions.canEdit
            icon: "pencil"
            text: "ویرایش"
            tone: Theme.green
            onClicked: root.actions.OnEditClicked()
        }
        GameButton {
            objectName: "delete"
            width: buttons.cellWidth
            visible: root.actions.canDelete
            icon: "delete"
            text: "حذف"
            tone: Theme.red
            onClicked: root.actions.OnDeleteClicked()
        }
        GameButton {
            objectName: "report"
            width: buttons.cellWidth
            visible: root.actions.canReport
            icon: "flag"
            text: "گزارش"
            tone: Theme.orange
            onClicked: root.actions.OnReportClicked()
        }
    }
}
