import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team
import Kickvale.Market

Sheet {
    id: root

    required property TransferCompletePopup popup

    title: "خرید انجام شد"
    onCloseClicked: root.popup.Close()

    Item {
        Layout.fillWidth: true
        implicitHeight: 112

        Rectangle {
            anchors.centerIn: parent
            width: 112
            height: 112
            radius: width / 2
            color: Theme.sand
        }
        PlayerPortrait {
            anchors.centerIn: parent
            size: 96
            radius: 48
            player: root.popup.player
            failurePrefix: "Failed to load market player image "
        }
    }
    Label {
        objectName: "name"
        Layout.fillWidth: true
        visible: root.popup.hasPlayer
        text: root.popup.player.name
        verbatim: true
        bold: true
        size: Theme.textTitle
        centered: true
    }
    RtlRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: root.popup.hasPlayer
        spacing: Theme.gapSmall

        Chip {
            objectName: "position"
            text: root.popup.player.position
            tone: root.popup.player.positionColor.valid ? root.popup.player.positionColor : Theme.neutral
            textColor: Theme.white
        }
        Chip {
            objectName: "power"
            text: "قدرت " + root.popup.player.power
            tone: Theme.nightRaised
        }
    }
    Notice {
        objectName: "amount"
        Layout.fillWidth: true
        text: "پرداخت شد: " + root.popup.amount
        textColor: root.popup.amountColor
    }
    RtlRow {
        spacing: Theme.gap

        GameButton {
            objectName: "toLineup"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "ترکیب تیم"
            icon: "soccer-field"
            onClicked: root.popup.OnToLineupClicked()
        }
        GameButton {
            objectName: "continue"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "ادامه"
            tone: Theme.blue
            onClicked: root.popup.Close()
        }
    }
}
