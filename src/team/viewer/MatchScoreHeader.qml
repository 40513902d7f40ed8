import QtQuick
import Kickvale.Ui
import Kickvale.Team

Item {
    id: root

    required property matchScoreboard board

    height: progress.y + progress.height

    MatchSidePanel {
        id: home

        objectName: "home"
        side: root.board.home
        isOnRight: root.board.isHomeOnRight
        role: "میزبان"
        tone: Theme.homeSide
    }
    MatchSidePanel {
        objectName: "away"
        side: root.board.away
        isOnRight: !root.board.isHomeOnRight
        role: "مهمان"
        tone: Theme.awaySide
    }
    Label {
        id: score

        objectName: "score"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        height: 56
        text: root.board.score
        size: Theme.textGiant - 4
        weight: Font.Black
        color: Theme.white
        onTextChanged: bounce.restart()

        NumberAnimation {
            id: bounce

            target: score
            property: "scale"
            from: 1.5
            to: 1
            duration: 2 * Theme.smooth
            easing.type: Easing.OutBack
        }
    }
    Chip {
        objectName: "minute"
        anchors.top: score.bottom
        anchors.topMargin: Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        text: root.board.minute
        size: Theme.textBody
        tone: Theme.gold
    }
    Bar {
        id: progress

        y: home.height + Theme.gap
        width: root.width
        height: 6
        value: root.board.progress
        tone: Theme.lime
        dark: true

        Behavior on value {
            NumberAnimation { duration: Theme.smooth }
        }
    }
}
