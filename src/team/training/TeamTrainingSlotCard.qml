import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A TeamTrainingSlotView: who trains on the right, and on the left the one button that its state allows.
Rectangle {
    id: root

    required property TeamTrainingPopup popup
    required property string categoryId
    required property string categoryIcon
    required property color categoryColor
    required property string categoryLabel
    required property string focusLabel
    required property bool isActive
    required property bool isClaimable
    required property playerHolder player
    required property int progressPercent
    required property string timerText

    readonly property bool isTutorialSlot: popup.tutorialCategory === categoryId

    objectName: categoryId
    implicitHeight: 112
    radius: Theme.radius
    color: isClaimable ? Theme.mint : Theme.white
    border.color: isClaimable ? Theme.green : Theme.creamEdge
    border.width: isClaimable ? 2 : 1

    Rectangle {
        id: badge

        x: root.width - width - Theme.gap
        y: Theme.gap
        width: 76
        height: root.height - 2 * y
        radius: Theme.radiusSmall
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.highlightOf(root.categoryColor) }
            GradientStop { position: 1; color: root.categoryColor }
        }

        Icon {
            anchors.fill: portrait
            visible: !root.isActive
            name: root.categoryIcon
            size: Theme.touchSize
        }
        PlayerPortrait {
            id: portrait

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: category.top
            visible: root.isActive
            size: 70
            player: root.player
            failurePrefix: "Failed to load training player image "
        }
        Chip {
            id: category

            anchors.bottom: parent.bottom
            width: badge.width
            radius: badge.radius
            text: root.categoryLabel
            tone: Theme.shadowOf(root.categoryColor)
            size: Theme.textSmall
        }
    }
    Column {
        id: details

        anchors.left: actions.right
        anchors.right: badge.left
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Label {
            objectName: "focus"
            width: details.width
            text: "تمرین " + root.focusLabel
            size: root.isActive ? Theme.textTiny : Theme.textLarge
            bold: !root.isActive
            color: root.isActive ? Theme.inkMuted : Theme.ink
        }
        Label {
            objectName: "name"
            width: details.width
            text: root.isActive ? root.player.name : "بازیکنی در تمرین نیست"
            verbatim: true
            size: root.isActive ? Theme.textBody : Theme.textTiny
            bold: root.isActive
            color: root.isActive ? Theme.ink : Theme.inkMuted
        }
        Item {
            width: details.width
            height: 46
            visible: root.isActive

            PositionSign {
                id: position

                anchors.right: parent.right
                anchors.verticalCenter: power.verticalCenter
                player: root.player
            }
            Label {
                id: power

                objectName: "power"
                y: 2
                width: position.x - Theme.gapSmall
                text: root.player.power
                bold: true
                color: Theme.nightRaised
            }
            Label {
                id: progress

                objectName: "progress"
                anchors.bottom: parent.bottom
                text: root.progressPercent + "%"
                size: Theme.textTiny
                bold: true
                color: Theme.inkMuted
            }
            Bar {
                anchors.left: progress.right
                anchors.leftMargin: Theme.gapSmall
                anchors.right: parent.right
                anchors.verticalCenter: progress.verticalCenter
                value: root.progressPercent / 100
                tone: root.isClaimable ? Theme.green : Theme.sky
            }
        }
    }
    Column {
        id: actions

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        spacing: 6

        Notice {
            objectName: "timer"
            width: actions.width
            height: 30
            visible: text !== ""
            icon: "timer-outline"
            text: root.timerText
        }
        Action {
            objectName: "start"
            visible: !root.isActive
            text: "شروع"
            icon: "whistle"
            tone: Theme.blue
            onClicked: root.popup.OnStartTrainingRequested(root.categoryId)

            TutorialTarget { targetId: root.isTutorialSlot ? TutorialIds.TrainingSlotStartButton : "" }
        }
        Action {
            objectName: "instantFinish"
            visible: root.isActive && !root.isClaimable
            text: "فوری"
            tone: Theme.amber
            price: root.popup.instantFinishCost
            currency: root.popup.instantFinishCurrency
            Accessible.name: "اتمام فوری"
            onClicked: root.popup.OnCompleteTrainingRequested(root.categoryId, true)

            TutorialTarget { targetId: root.isTutorialSlot ? TutorialIds.TrainingSlotInstantFinishButton : "" }
        }
        Action {
            objectName: "claim"
            visible: root.isClaimable
            text: "دریافت"
            icon: "arm-flex"
            onClicked: root.popup.OnCompleteTrainingRequested(root.categoryId, false)
        }
    }

    component Action: GameButton {
        width: parent.width
        height: Theme.touchSize
        compact: true
        textSize: Theme.textBody
    }
}
