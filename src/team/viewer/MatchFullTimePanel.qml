pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Stadium {
    id: root

    required property LiveMatchPopup popup
    readonly property matchScoreboard board: popup.scoreboard

    objectName: "fullTime"
    horizon: height * 0.42

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.25; color: Qt.alpha(Theme.night, 0.15) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.35) }
        }
    }
    // The match below takes no more input.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    Card {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.marginLarge
        height: Math.min(implicitHeight, root.height - 3 * Theme.touchSize)
        title: "سوت پایان"
        spacing: 10

        NumberAnimation on scale {
            from: 0.7
            to: 1
            duration: 1.5 * Theme.smooth
            easing.type: Easing.OutBack
        }

        Label {
            objectName: "result"
            Layout.fillWidth: true
            text: root.popup.overlays.result
            size: Theme.textTitle + 3
            weight: Font.Black
            centered: true
            wraps: true
            maximumLineCount: 2
            color: Theme.nightRaised
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: home.height

            MatchSidePanel {
                id: home

                width: 116
                side: root.board.home
                isOnRight: root.board.isHomeOnRight
                dark: false
            }
            MatchSidePanel {
                width: home.width
                side: root.board.away
                isOnRight: !root.board.isHomeOnRight
                dark: false
            }
            Chip {
                objectName: "finalScore"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gapSmall
                text: root.board.score
                size: Theme.textHuge
                padding: Theme.margin
                textColor: Theme.gold
            }
        }
        VerticalList {
            id: scorers

            objectName: "scorers"
            visible: count > 0
            model: root.popup.overlays.scorers
            spacing: Theme.gapSmall

            delegate: Item {
                id: scorer

                required property string name
                required property string minute
                required property bool isOnRight

                width: scorers.width
                height: goal.height

                Rectangle {
                    id: goal

                    readonly property int textSize: Theme.textSmall + 1

                    x: scorer.isOnRight ? scorer.width - width : 0
                    width: Math.min(goalLine.implicitWidth + 2 * Theme.gap, scorer.width * 0.75)
                    height: 2 * goal.textSize
                    radius: height * 0.4
                    color: Theme.white
                    border.color: Theme.creamEdge

                    RtlRow {
                        id: goalLine

                        anchors.fill: parent
                        anchors.leftMargin: Theme.gap
                        anchors.rightMargin: Theme.gap
                        spacing: Theme.gapSmall

                        Icon {
                            name: "soccer"
                            size: goal.textSize + 3
                            color: Theme.ink
                        }
                        Label {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: scorer.name
                            verbatim: true
                            size: goal.textSize
                            bold: true
                        }
                        Label {
                            objectName: "minute"
                            text: scorer.minute
                            size: goal.textSize
                            bold: true
                        }
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: scorers.count === 0
            text: "این بازی گلی نداشت"
            centered: true
            color: Theme.inkMuted
        }
        MatchStatistics {
            Layout.fillWidth: true
            board: root.board
        }
        RtlRow {
            GameButton {
                objectName: "continue"
                Layout.fillWidth: true
                text: "ادامه"
                onClicked: root.popup.Close()
            }
            GameButton {
                objectName: "replay"
                text: "پخش دوباره"
                icon: "replay"
                tone: Theme.blue
                onClicked: root.popup.OnReplayClicked()
            }
        }
    }
}
