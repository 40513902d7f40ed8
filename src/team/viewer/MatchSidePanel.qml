import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A side's crest, name and coach, at its own end of the parent.
Item {
    id: root

    required property matchSideView side
    required property bool isOnRight
    property alias role: role.text
    property alias tone: role.textColor
    property bool dark: true

    x: isOnRight ? parent.width - width : 0
    width: 128
    height: coach.y + 18

    Picture {
        id: crest

        anchors.horizontalCenter: parent.horizontalCenter
        size: 60
        url: root.side.logoUrl
        failurePrefix: "Load crest failed "
    }
    Chip {
        id: role

        x: root.isOnRight ? root.width - width : 0
        visible: text !== ""
        size: Theme.textTiny - 2
        padding: Theme.gapSmall
        tone: Theme.glass
    }
    Label {
        id: name

        y: crest.height + 2
        width: root.width
        height: 24
        text: root.side.name
        verbatim: true
        bold: true
        centered: true
        color: root.dark ? Theme.white : Theme.ink
    }
    CoachBadge {
        id: coach

        anchors.top: name.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        coach: root.side.coach
        color: root.dark ? Theme.mist : Theme.inkMuted
    }
}
