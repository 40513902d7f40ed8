import QtQuick
import Kickvale.Ui

// The assistant coach and his speech bubble. Both give a little hop at each new message.
Item {
    id: root

    property alias message: speech.text
    property alias moodSprite: coach.moodSprite
    property bool invitesTap: false

    implicitHeight: Math.max(coach.height, bubble.height)
    onMessageChanged: hop.restart()

    ParallelAnimation {
        id: hop

        NumberAnimation { target: bubble; property: "scale"; from: 0.85; to: 1; duration: 260; easing.type: Easing.OutBack }
        NumberAnimation { target: coach; property: "rotation"; from: -7; to: 0; duration: 380; easing.type: Easing.OutBack }
    }

    Paper {
        id: bubble

        anchors.verticalCenter: parent.verticalCenter
        width: root.width - coach.width - Theme.gapSmall
        height: words.height + 2 * Theme.margin + Theme.lip
        transformOrigin: Item.Right

        Rectangle {
            x: bubble.width - 11
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 3
            rotation: 45
            antialiasing: true
            color: Theme.cream
        }

        Column {
            id: words

            x: 14
            y: Theme.margin
            width: bubble.width - 2 * x
            spacing: Theme.gapSmall

            Label {
                width: words.width
                text: "دستیار مربی"
                size: Theme.textSmall
                weight: Font.Black
                color: Theme.green
            }
            Label {
                id: speech

                objectName: "message"
                width: words.width
                size: Theme.textBody + 1
                bold: true
                wraps: true
            }
            Row {
                visible: root.invitesTap
                topPadding: 2
                spacing: Theme.gapSmall

                Icon {
                    anchors.verticalCenter: hint.verticalCenter
                    name: "gesture-tap"
                    size: Theme.iconSmall
                    color: Theme.inkMuted
                }
                Label {
                    id: hint

                    text: "برای ادامه ضربه بزن"
                    size: Theme.textTiny
                    color: Theme.inkMuted
                }
            }
        }
    }

    AssistantCoach {
        id: coach

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Bottom
    }
}
