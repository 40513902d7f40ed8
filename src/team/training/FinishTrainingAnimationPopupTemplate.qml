import QtQuick
import Kickvale.Ui
import Kickvale.Team

Item {
    id: root

    required property FinishTrainingAnimationPopup popup

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: ribbon.text

    Connections {
        target: root.popup

        function onPunched() {
            punch.restart();
            stars.flight.restart();
        }
    }

    // Hides the popup below. It reaches past the canvas, as a popup opens from a smaller scale.
    Rectangle {
        anchors.fill: parent
        scale: 1.5
        color: Qt.alpha(Theme.night, 0.85)
    }
    Art {
        anchors.centerIn: parent
        size: 620
        source: Qt.resolvedUrl("sunburst.svg")

        RotationAnimator on rotation { from: 0; to: 90; duration: 6000 }
    }
    StarBurst {
        id: stars

        anchors.centerIn: parent
    }
    // A gain that passes no whole number deserves its stars too.
    StarBurst {
        anchors.centerIn: parent
        flight.running: root.popup.isCounted
    }
    Rectangle {
        id: frame

        // From 0 at the punch to 1 at rest: seven swings that die down, the inward ones a little weaker.
        property real settled: 1
        readonly property real swing: (1 - settled) * Math.cos(7 * Math.PI * settled)

        objectName: "frame"
        anchors.centerIn: parent
        width: 232
        height: 336
        scale: 1 + 0.18 * swing * (swing < 0 ? 0.85 : 1)
        radius: 26
        border.color: Theme.gold
        border.width: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.blue }
            GradientStop { position: 0.6; color: Theme.nightRaised }
        }

        NumberAnimation {
            id: punch

            target: frame
            property: "settled"
            from: 0
            to: 1
            duration: 400
            easing.type: Easing.OutQuad
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: name.top
            size: 132
            url: root.popup.imageUrl
            placeholder: "blank-portrait.svg"
            failurePrefix: "Failed to load claimed player image "
        }
        Chip {
            id: name

            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            width: frame.width - 2 * Theme.marginLarge
            text: root.popup.playerName
            verbatim: true
            tone: Theme.cream
            size: Theme.textLarge
        }
        Label {
            id: power

            objectName: "power"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240 - height / 2
            text: root.popup.powerText
            size: 64
            weight: Font.Black
            color: Theme.gold
        }
        Label {
            anchors.left: power.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: power.verticalCenter
            text: "قدرت"
            color: Theme.mist
        }
        Icon {
            anchors.right: power.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: power.verticalCenter
            name: "chevron-double-up"
            size: 36
            color: Theme.lime
        }
        Bar {
            id: bar

            anchors.horizontalCenter: parent.horizontalCenter
            y: 282
            width: name.width
            height: 14
            value: root.popup.progress
            tone: Theme.lime
            dark: true
        }
        Label {
            objectName: "percent"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gapSmall
            text: root.popup.percentText
            bold: true
            color: Theme.lime
        }
        Chip {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            text: "تمرین کامل شد!"
            tone: Theme.gold
            size: Theme.textTitle
            padding: Theme.marginLarge
        }
    }
    IconButton {
        objectName: "close"
        x: Theme.marginLarge
        y: Theme.marginLarge
        icon: "close-thick"
        iconSize: 18
        text: "بستن"
        tone: Theme.red
        onClicked: root.popup.Close()
    }
}
