import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// A GiftCodeSection of its own: the field for a gift code beside the button that redeems it. It needs nothing from
// the page that holds it but a width.
Card {
    id: root

    title: "کد هدیه"
    tone: Theme.blue
    spacing: Theme.gap

    GiftCodeSection {
        id: section
    }
    Connections {
        target: section

        function onFocusReleased() {
            input.focus = false;
        }
    }

    Label {
        Layout.fillWidth: true
        text: "کد هدیه‌ات را بنویس و جایزه‌اش را بگیر"
        size: Theme.textSmall
        color: Theme.inkMuted
        wraps: true
    }
    RtlRow {
        Layout.fillWidth: true

        GameButton {
            objectName: "redeem"
            Layout.preferredWidth: 128
            enabled: section.canRedeem
            text: section.buttonText
            tone: Theme.green
            compact: true
            onClicked: section.Redeem()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            radius: Theme.radiusSmall
            color: input.enabled ? Theme.white : Theme.sand
            border.color: input.activeFocus ? Theme.blue : Theme.creamEdge
            border.width: 2

            TextInput {
                id: input

                objectName: "code"
                anchors.fill: parent
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                clip: true
                enabled: section.canEdit
                text: section.code
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textLarge
                font.bold: true
                font.letterSpacing: 1
                horizontalAlignment: TextInput.AlignLeft
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhLatinOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                Accessible.role: Accessible.EditableText
                Accessible.name: "کد هدیه"
                onTextEdited: section.code = input.text
                onAccepted: section.Redeem()
            }
            Label {
                anchors.fill: parent
                anchors.margins: Theme.margin
                verticalAlignment: Text.AlignVCenter
                visible: input.text === ""
                text: "مثلاً GIFT-2026"
                color: Theme.inkMuted
            }
        }
    }
}
