pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

Item {
    id: root

    required property LiveMatchOverlays overlays
    property real time: 0 // From 0 to 1 over one celebration.

    readonly property list<color> confettiColors: [Theme.gold, Theme.lime, Theme.sky, Theme.coral, Theme.white]

    objectName: "goal"
    visible: overlays.isGoalShown
    onVisibleChanged: if (!visible) celebration.stop()

    Connections {
        target: root.overlays

        function onGoalScored() {
            celebration.restart();
        }
    }
    ParallelAnimation {
        id: celebration

        NumberAnimation { target: root; property: "time"; from: 0; to: 1; duration: 2800 }
        // Slow to start, so that the ball is seen flying into the net.
        SequentialAnimation {
            NumberAnimation {
                target: stage
                property: "opacity"
                from: 0
                to: 1
                duration: 400
                easing.type: Easing.InCubic
            }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: stage; property: "opacity"; to: 0; duration: Theme.smooth }
        }
        NumberAnimation {
            target: shout
            property: "scale"
            from: 0
            to: 1
            duration: 1100
            easing.type: Easing.OutElastic
            easing.period: 0.55
        }
    }
    Rectangle {
        id: stage

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.nightRaised
        border.color: Theme.gold
        border.width: 2
        clip: true

        Art {
            anchors.centerIn: parent
            size: root.width
            source: Qt.resolvedUrl("goal-rays.svg")
            rotation: root.time * 60
        }
        Column {
            anchors.centerIn: parent
            width: root.width - 2 * Theme.marginLarge

            Label {
                id: shout

                width: parent.width
                height: 72
                text: "گـــل!"
                size: 60
                weight: Font.Black
                centered: true
                color: Theme.gold
                style: Text.Outline
                styleColor: Theme.inkWarm
            }
            Label {
                width: parent.width
                text: root.overlays.goalScorer
                verbatim: true
                size: Theme.textTitle
                bold: true
                centered: true
                color: Theme.white
            }
            Label {
                width: parent.width
                height: 26
                text: root.overlays.goalTeamLine
                centered: true
                color: Theme.cream
            }
            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.overlays.goalScore
                size: Theme.textLarge
                padding: Theme.margin
                tone: Theme.gold
            }
        }
    }

    // Thrown from the two lower corners. The fractions of multiples of irrational numbers scatter evenly.
    Repeater {
        model: 32

        Rectangle {
            required property int index
            readonly property real reach: (index * 0.618 % 1) * (index % 2 ? -1 : 1)
            readonly property real lift: 0.7 + index * 0.414 % 1

            x: root.width * (index % 2 + reach * 0.6 * (1 - Math.pow(1 - root.time, 5)))
            y: root.height * (1 - lift * (1 - Math.pow(1 - root.time, 7)) + 1.1 * root.time * root.time)
            width: 9
            height: 5
            rotation: root.time * 900 * reach + index * 40
            opacity: Math.min(1, 4 * (1 - root.time))
            color: root.confettiColors[index % 5]
            antialiasing: true
        }
    }
}
