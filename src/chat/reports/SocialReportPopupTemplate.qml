pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Chat

// The reasons as cards, then the optional description and the submit button once there are reasons to choose from;
// once the report is in, only the thanks.
SocialSheet {
    id: root

    readonly property SocialReportPopup report: root.popup as SocialReportPopup

    Item {
        objectName: "completedMark"
        Layout.fillWidth: true
        implicitHeight: mark.implicitHeight
        visible: root.report.isCompleted

        Icon {
            id: mark

            anchors.horizontalCenter: parent.horizontalCenter
            name: "check-decagram"
            size: Theme.iconHuge
            color: Theme.green
        }
    }
    ScrollColumn {
        objectName: "reasons"
        Layout.preferredHeight: implicitHeight
        visible: !root.report.isCompleted
        spacing: Theme.gap

        Repeater {
            model: root.report.reasons

            SocialReasonCard {
                Layout.fillWidth: true
                enabled: !root.report.isLocked
                onReasonClicked: code => root.report.OnReasonClicked(code)
            }
        }
    }
    Rectangle {
        objectName: "descriptionField"
        Layout.fillWidth: true
        Layout.preferredHeight: 84
        visible: root.report.hasReasons && !root.report.isCompleted
        radius: Theme.radiusSmall
        color: input.enabled ? Theme.white : Theme.sand
        border.color: input.activeFocus ? Theme.blue : Theme.creamEdge
        border.width: 2

        TextEdit {
            id: input

            objectName: "description"
            anchors.fill: parent
            padding: Theme.margin
            clip: true
            enabled: !root.report.isLocked
            text: root.report.description
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.sky
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textBody
            horizontalAlignment: TextEdit.AlignRight
            Accessible.role: Accessible.EditableText
            Accessible.name: "توضیحات"
            onTextChanged: root.report.OnDescriptionEdited(input.text)
        }
        Label {
            anchors.fill: parent
            anchors.margins: Theme.margin
            visible: input.text === ""
            text: "اگر توضیحی داری اینجا بنویس (تا 500 حرف)"
            color: Theme.inkMuted
        }
    }
    GameButton {
        objectName: "submit"
        Layout.fillWidth: true
        visible: root.report.hasReasons && !root.report.isCompleted
        enabled: root.report.canSubmit
        icon: "flag"
        text: "ثبت گزارش"
        tone: Theme.orange
        onClicked: root.report.OnSubmitClicked()
    }
}
