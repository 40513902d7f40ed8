import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property LiveMatchPopup popup

    objectName: "halftime"
    visible: popup.overlays.isHalftimeShown
    title: "پایان نیمه اول"
    tone: Theme.blue
    spacing: 0

    NumberAnimation on scale {
        running: root.popup.overlays.isHalftimeShown
        from: 0.8
        to: 1
        duration: Theme.smooth
        easing.type: Easing.OutBack
    }

    Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: size
        text: root.popup.scoreboard.score
        size: Theme.textGiant - 8
        weight: Font.Black
        centered: true
        color: Theme.nightRaised
    }
    Notice {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        text: root.popup.overlays.halftimeStats
        size: Theme.textSmall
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
