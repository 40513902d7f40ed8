pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Account

// The new display name, as it will read, above its price.
Sheet {
    id: root

    required property ChangeNamePopup popup

    title: "تغییر نام"
    onCloseClicked: root.popup.Close()

    Label {
        Layout.fillWidth: true
        text: "نامی که بقیهٔ مربی‌ها در لیگ و گفتگو می‌بینند"
        size: Theme.textSmall + 1
        color: Theme.inkMuted
        wraps: true
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchSize + 4
        radius: Theme.radiusSmall
        color: Theme.white
        border.color: input.activeFocus ? Theme.blue : Theme.creamEdge
        border.width: 2

        TextInput {
            id: input

            objectName: "displayNameInputField"
            anchors.fill: parent
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            clip: true
            text: root.popup.input
            maximumLength: root.popup.maxLength
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textLarge
            font.bold: true
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            Accessible.role: Accessible.EditableText
            Accessible.name: "نام تازه"
            onTextEdited: root.popup.SetInput(input.text)
            onAccepted: root.popup.OnSubmitClicked()
        }
        Label {
            anchors.fill: parent
            anchors.margins: Theme.margin
            verticalAlignment: Text.AlignVCenter
            visible: input.text === ""
            text: "نام تازه را بنویس"
            color: Theme.inkMuted
        }
    }
    RtlRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        Label {
            text: "پیش‌نمایش:"
            size: Theme.textSmall
            color: Theme.inkMuted
        }
        Label {
            objectName: "displayNamePreview"
            Layout.fillWidth: true
            text: root.popup.input
            verbatim: true
            bold: true
        }
    }
    Notice {
        objectName: "freeChangePanel"
        Layout.fillWidth: true
        visible: root.popup.isFree
        icon: "gift-outline"
        text: "این بار تغییر نام رایگان است"
    }
    Notice {
        objectName: "chargedChangePanel"
        Layout.fillWidth: true
        visible: !root.popup.isFree
        icon: "cash"
        text: "تغییر نام هزینه دارد"
    }
    GameButton {
        objectName: "submitButton"
        Layout.fillWidth: true
        enabled: root.popup.canSubmit
        text: "ثبت نام"
        tone: Theme.green
        price: root.popup.costAmount
        Accessible.name: text
        onClicked: root.popup.OnSubmitClicked()
    }
}
