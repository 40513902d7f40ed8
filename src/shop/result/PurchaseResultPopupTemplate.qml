import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

Sheet {
    id: root

    required property PurchaseResultPopup popup
    readonly property color tone: root.popup.success ? Theme.green : Theme.red

    closable: false
    padding: 18
    spacing: 12

    // A badge that says at a glance how it went.
    Item {
        Layout.fillWidth: true
        implicitHeight: 104

        Rectangle {
            anchors.centerIn: parent
            width: 104
            height: 104
            radius: width / 2
            color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.18)
        }
        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.lip / 2
            width: 80
            height: 80
            radius: width / 2
            color: Qt.darker(root.tone, 1.25)

            Rectangle {
                width: parent.width
                height: parent.height - Theme.lip
                radius: width / 2
                color: root.tone
            }
            Icon {
                objectName: root.popup.success ? "successIcon" : "failIcon"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.lip / 2
                name: root.popup.success ? "check-bold" : "close-thick"
                size: Theme.iconHuge - 8
            }
        }
    }
    Label {
        objectName: "detail"
        Layout.fillWidth: true
        visible: root.popup.detail !== ""
        text: root.popup.detail
        verbatim: true
        bold: true
        size: Theme.textTitle
        centered: true
        wraps: true
        maximumLineCount: 2
    }
    MessageText {
        visible: !root.popup.isRewardSummary
        text: root.popup.message
    }
    // A gift code's rewards and the new balances, a line each, under one another from the top. The box fits them, and
    // scrolls only past a third of the screen.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(summary.implicitHeight, root.maximumHeight / 3)
        visible: root.popup.isRewardSummary
        radius: Theme.radiusSmall
        color: Theme.sand

        ScrollColumn {
            id: summary

            objectName: "rewardSummary"
            anchors.fill: parent
            padding: Theme.gap

            Label {
                Layout.fillWidth: true
                text: root.popup.message
                size: Theme.textBody
                color: Theme.inkWarm
                centered: true
                wraps: true
            }
        }
    }
    GameButton {
        objectName: "okay"
        Layout.fillWidth: true
        text: root.popup.buttonText
        tone: root.popup.success ? Theme.green : Theme.blue
        onClicked: root.popup.OnOkayClicked()
    }
}
