pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

Pitch {
    id: root

    required property LiveMatchPitchView view
    required property matchScoreboard board
    property bool isSecondHalfNoticeShown

    // Lights the half that a side attacks.
    component Glow: Rectangle {
        id: glow

        property color tone
        property bool isOnRight
        property bool isLit

        x: isOnRight ? width : 0
        width: parent.width / 2
        height: parent.height
        radius: Theme.radius
        rotation: isOnRight ? 180 : 0
        opacity: isLit ? 1 : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(glow.tone, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(glow.tone, 0) }
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.smooth }
        }
    }

    // Names the side that defends a half.
    component NameTag: Chip {
        property bool isOnRight

        x: isOnRight ? parent.width - width - 14 : 14
        y: parent.height - height - 14
        width: Math.min(implicitWidth, parent.width * 0.4)
        verbatim: true
        tone: Qt.alpha(Theme.night, 0.7)
    }

    objectName: "pitch"

    Glow {
        tone: Theme.homeSide
        isOnRight: !root.board.isHomeOnRight
        isLit: root.view.homeAttacks
    }
    Glow {
        tone: Theme.awaySide
        isOnRight: root.board.isHomeOnRight
        isLit: root.view.awayAttacks
    }
    NameTag {
        text: root.board.home.name
        textColor: Theme.homeSide
        isOnRight: root.board.isHomeOnRight
    }
    NameTag {
        text: root.board.away.name
        textColor: Theme.awaySide
        isOnRight: !root.board.isHomeOnRight
    }
    Chip {
        objectName: "activity"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: Math.min(implicitWidth, root.width - 2 * y)
        text: root.view.activity
    }
    Item {
        id: ball

        readonly property real speedX: root.view.velocity.x * root.width
        readonly property real speedY: root.view.velocity.y * root.height

        objectName: "ball"
        x: root.view.ball.x * root.width
        y: root.view.ball.y * root.height

        // A halo at rest, which a pass draws out into a tail.
        Repeater {
            model: 5

            Rectangle {
                required property int index

                x: -width / 2 - ball.speedX * index * 0.028
                y: -width / 2 - ball.speedY * index * 0.028
                width: index === 0 ? 32 : 21 - 3 * index
                height: width
                radius: width / 2
                color: Theme.white
                opacity: 0.22
            }
        }
        Art {
            x: -width / 2
            y: -height / 2
            source: "ball.svg"
            size: 20
            rotation: ball.x * 3
        }
    }
    Chip {
        objectName: "secondHalfNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        visible: scale > 0
        scale: root.isSecondHalfNoticeShown ? 1 : 0
        text: "نیمه دوم؛ تیم‌ها زمین را عوض کردند"
        icon: "swap-horizontal"
        size: Theme.textBody
        padding: Theme.margin
        tone: Theme.gold

        Behavior on scale {
            NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutQuad }
        }
    }
}
