import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A FormationPlayerItem: a portrait over a name plate, or a ring where nobody stands. The editor builds dozens of
// these at each opening, so the parts that most cards lack are built only for those that show them.
Pressable {
    id: root

    required property bool isFilled
    required property bool isSelected
    required property playerHolder player
    required property playerConditionView condition
    required property string positionPenalty
    property real portraitSize: Theme.touchSize

    readonly property real plateHeight: 26

    implicitWidth: 66
    implicitHeight: portraitSize + plateHeight - 3
    Accessible.name: isFilled ? player.name : player.position
    Accessible.selected: isSelected

    Rectangle {
        objectName: "selection"
        anchors.fill: parent
        anchors.margins: -3
        opacity: root.isSelected ? 1 : 0
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.gold, 0.7)
        border.color: Theme.white
        border.width: 2

        Behavior on opacity {
            enabled: root.visible

            NumberAnimation { duration: Theme.quick }
        }
    }
    Rectangle {
        id: ring

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.portraitSize
        height: width
        radius: width / 2
        color: root.isFilled ? Theme.cream : Theme.shade
        border.color: root.isFilled ? root.condition.cardEdge : Theme.chalk
        border.width: 2

        Loader {
            anchors.centerIn: parent
            active: !root.isFilled
            sourceComponent: Icon {
                name: "plus"
                color: Theme.chalk
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: root.isFilled

        PlayerPortrait {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: (ring.height - parent.height) / 2
            size: ring.width - 2 * ring.border.width
            radius: size / 2
            player: root.player
            opacity: root.condition.isLocked ? 0.45 : 1
        }
        Rectangle {
            id: plate

            anchors.bottom: parent.bottom
            width: parent.width
            height: root.plateHeight
            radius: 6
            color: Theme.white

            Chip {
                width: plate.width
                height: 15
                radius: 5
                text: root.player.name
                verbatim: true
                tone: root.condition.nameBar
                textColor: Theme.white
                size: Theme.textMicro
                padding: 2
            }
            EnergyBar {
                x: 3
                y: plate.height - height + 1
                width: (root.condition.isLocked ? lock.x : plate.width) - 2 * x
                condition: root.condition
            }
            // Not over the portrait, as on larger cards: that is where the reason stands.
            Loader {
                id: lock

                x: plate.width - width - 3
                y: 20 - height / 2
                active: root.condition.isLocked
                sourceComponent: Label {
                    text: "قفل"
                    size: Theme.textMicro
                    bold: true
                    color: Theme.red
                }
            }
        }
        Chip {
            id: power

            objectName: "power"
            height: 15
            radius: 5
            text: root.player.power
            tone: Theme.night
            textColor: Theme.gold
            size: Theme.textMicro + 1
            padding: 3
        }
        // qmllint disable unqualified
        Loader {
            y: power.height + 1
            active: root.positionPenalty !== "" && !root.condition.isLocked
            sourceComponent: Chip {
                objectName: "penalty"
                height: 12
                text: root.positionPenalty
                tone: Theme.red
                size: Theme.textMicro
                padding: 2
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: plate.top
            active: root.condition.badges.length > 0
            sourceComponent: PlayerStateChips {
                condition: root.condition
                chipHeight: 13
                spacing: 0
            }
        }
        // qmllint enable unqualified
    }
    PositionSign {
        x: root.isFilled ? root.width - width : (root.width - width) / 2
        y: root.isFilled ? 0 : ring.height - Theme.gapSmall
        height: 15
        padding: 3
        border.color: Theme.white
        player: root.player
    }
}
