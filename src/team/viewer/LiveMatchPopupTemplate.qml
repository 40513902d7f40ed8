import QtQuick
import Kickvale.Ui
import Kickvale.Team

// The panels of the breaks load when they are due, to keep opening quick. That rules out bound components here.
Backdrop {
    id: root

    required property LiveMatchPopup popup
    readonly property matchScoreboard board: popup.scoreboard

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: popup.context

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: topBar.height

        MatchScoreHeader {
            id: header

            width: parent.width
            board: root.board
        }
        MatchPitch {
            id: pitch

            anchors.top: header.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            height: Math.round(root.height * 0.28)
            view: root.popup.pitch
            board: root.board
            isSecondHalfNoticeShown: root.popup.overlays.isSecondHalfNoticeShown
        }
        Item {
            id: currentEvent

            objectName: "currentEvent"
            anchors.top: pitch.bottom
            width: parent.width
            height: 36

            Icon {
                id: microphone

                anchors.right: parent.right
                height: parent.height
                name: "microphone"
                size: 20
                color: Theme.lime
            }
            Label {
                anchors.left: currentMinute.right
                anchors.right: microphone.left
                anchors.margins: Theme.gap
                height: parent.height
                text: root.popup.feed.currentText
                bold: true
                color: Theme.white
            }
            Label {
                id: currentMinute

                x: Theme.gapSmall
                height: parent.height
                text: root.popup.feed.currentMinute
                bold: true
                color: Theme.mist
            }
        }
        MatchStatistics {
            id: statistics

            anchors.top: currentEvent.bottom
            width: parent.width
            visible: !halftime.active
            board: root.board
            dark: true
        }
        MatchFeedList {
            y: (halftime.active ? halftime.y + halftime.height : statistics.y + statistics.height) + Theme.gap
            width: parent.width
            height: Math.max(0, controls.y - Theme.gap - y)
            feed: root.popup.feed
        }
        Loader {
            id: halftime

            anchors.top: pitch.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            active: root.popup.overlays.isHalftimeShown
            sourceComponent: MatchHalftimePanel { popup: root.popup } // qmllint disable unqualified
        }
        Row {
            id: controls

            anchors.bottom: parent.bottom
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gap

            GameButton {
                objectName: "play"
                width: body.width - speed.width - skip.width - 2 * controls.spacing
                text: root.popup.isPlaying ? "توقف" : "ادامه"
                icon: root.popup.isPlaying ? "pause" : "play"
                onClicked: root.popup.OnPlayClicked()
            }
            GameButton {
                id: speed

                objectName: "speed"
                width: 76
                text: root.popup.isFast ? "×۲" : "×۱"
                tone: root.popup.isFast ? Theme.amber : Theme.blue
                Accessible.name: "سرعت " + text
                onClicked: root.popup.OnSpeedClicked()
            }
            GameButton {
                id: skip

                objectName: "skip"
                width: 112
                text: "نتیجه"
                icon: "skip-previous"
                tone: Theme.blue
                onClicked: root.popup.OnSkipClicked()
            }
        }
        MatchGoalOverlay {
            anchors.fill: pitch
            overlays: root.popup.overlays
        }
    }
    Loader {
        anchors.fill: parent
        active: root.popup.overlays.isFullTimeShown
        sourceComponent: MatchFullTimePanel { popup: root.popup } // qmllint disable unqualified
    }
    Item {
        id: topBar

        width: parent.width
        height: Theme.touchSize + Theme.gapSmall

        IconButton {
            objectName: "close"
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            icon: "close"
            text: "بستن"
            onClicked: root.popup.Close()
        }
        Label {
            objectName: "context"
            anchors.centerIn: parent
            width: 170
            text: root.popup.context
            verbatim: true
            centered: true
            color: Theme.mist
        }
        MatchStatusChip {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: root.board.status
            isLive: root.popup.isRunning
        }
    }
}
