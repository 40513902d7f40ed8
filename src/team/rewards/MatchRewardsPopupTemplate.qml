import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property MatchRewardsPopup popup

    title: root.popup.title
    onCloseClicked: root.popup.Close()

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 164
        radius: Theme.radius
        color: root.popup.hasReward ? Theme.nightRaised : Theme.sand

        Art {
            anchors.fill: parent
            visible: root.popup.hasReward
            source: Qt.resolvedUrl("reward-burst.svg")

            NumberAnimation on scale { from: 0.2; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.OutCubic }
        }
        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.margin
            size: root.popup.hasReward ? 104 : 84
            source: root.popup.hasReward ? "cup.svg" : "ball.svg"

            NumberAnimation on scale { from: 0; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.OutBack }
        }
        Chip {
            objectName: "matchCount"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            text: root.popup.matchCount + " مسابقه"
            tone: root.popup.hasReward ? Theme.green : Theme.neutral
            size: Theme.textSmall
            padding: Theme.margin
        }
    }

    Label {
        objectName: "subtitle"
        Layout.fillWidth: true
        text: root.popup.subtitle
        size: Theme.textLarge
        bold: root.popup.hasReward
        centered: true
        wraps: true
    }

    RtlRow {
        objectName: "rewardFrame"
        visible: root.popup.hasReward

        RewardTile {
            objectName: "coins"
            text: root.popup.coins
            verbatim: true
            currency: "coin"
        }
        RewardTile {
            objectName: "cash"
            text: root.popup.cash
            currency: "cash"
        }
    }

    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        text: root.popup.hasReward ? "عالیه!" : "باشه"
        onClicked: root.popup.OnClickConfirm()
    }
}
