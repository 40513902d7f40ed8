import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property LiveMatchPopup popup
    readonly property matchScoreboard board: popup.scoreboard

    objectName: "halftime"
    title: "پایان نیمه اول"
    tone: Theme.blue
    spacing: 10

    NumberAnimation on scale {
        from: 0.8
        to: 1
        duration: Theme.smooth
        easing.type: Easing.OutBack
    }

    RtlRow {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.marginLarge
        Layout.rightMargin: Theme.marginLarge

        Picture {
            size: 56
            url: root.board.home.logoUrl
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            text: root.board.score
            size: Theme.textGiant - 8
            weight: Font.Black
            centered: true
            color: Theme.nightRaised
        }
        Picture {
            size: 56
            url: root.board.away.logoUrl
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 42
        radius: Theme.radiusSmall
        color: Theme.sand

        Label {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            text: root.popup.overlays.halftimeStats
            size: Theme.textLarge
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textTiny
            font.wordSpacing: 2 // Or the dots between the figures would pass for zeros.
            bold: true
            centered: true
            color: Theme.inkWarm
        }
    }
    GameButton {
        objectName: "startSecondHalf"
        Layout.fillWidth: true
        text: "شروع نیمه دوم"
        icon: "whistle"
        tone: Theme.amber
        onClicked: root.popup.OnStartSecondHalfClicked()
    }
}
