import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A footballer's photo. That of a locked one is greyed and says so.
Item {
    id: root

    required property playerHolder player
    property bool locked: false
    property real lockOffset: 0 // Down from the middle.
    property real size: Theme.touchSize
    property alias radius: photo.radius
    property alias failurePrefix: photo.failurePrefix

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: photo

        anchors.fill: parent
        opacity: root.locked ? 0.45 : 1
        url: root.player.photoUrl
        placeholder: "blank-portrait.svg"
        failurePrefix: "Failed to load player image "
    }
    // Built only for a locked one: a screen shows many portraits, and few are locked.
    Loader {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.lockOffset
        active: root.locked
        sourceComponent: Chip {
            text: "قفل"
            icon: root.width >= Theme.touchSize ? "lock" : "" // qmllint disable unqualified
            tone: Theme.neutral
            size: Theme.textMicro
            padding: Theme.gapSmall
        }
    }
}
