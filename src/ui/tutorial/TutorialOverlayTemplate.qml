import QtQuick
import Kickvale.Ui

Item {
    id: root

    required property TutorialOverlay overlay
    readonly property rect hole: root.overlay.hole
    readonly property bool hasHole: root.hole.width > 0
    readonly property bool isHoleLow: root.hasHole && root.hole.y + root.hole.height / 2 > root.height / 2
    // The pointer bobs in the middle of the reach that the overlay keeps free of text for it.
    readonly property real pointerRoom: root.overlay.pointerReach
    readonly property real pointerDistance: root.pointerRoom / 2

    objectName: "TutorialOverlay"
    anchors.fill: parent
    visible: root.overlay.showing || root.opacity > 0
    opacity: root.overlay.showing ? 1 : 0

    Behavior on opacity {
        id: fade

        NumberAnimation { duration: fade.targetValue > 0 ? 250 : 200 }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    TutorialSpotlight {
        anchors.fill: parent
        hole: root.hole
    }

    // In the half that the hole leaves free, and further out where it would hide the hole or the pointer.
    TutorialAssistant {
        readonly property real highPlace: Math.min(root.height / 4 - height / 2, root.hole.top - root.pointerRoom - height)
        readonly property real lowPlace: Math.max(root.height * 3 / 4 - height / 2, root.hole.bottom + root.pointerRoom)

        objectName: "assistant"
        x: Theme.margin
        y: Math.max(Theme.gap, Math.min(root.isHoleLow ? highPlace : lowPlace, root.height - height - Theme.gap))
        z: 1 // Beside a tall hole there is no room for both, and the words matter more than the pointer.
        width: root.width - 2 * Theme.margin
        message: root.overlay.message
        moodSprite: root.overlay.moodSprite
        invitesTap: root.overlay.takesAnyTap

        Behavior on y {
            enabled: root.opacity === 1 && !root.overlay.scrolling

            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }
    }

    Item {
        objectName: "pointer"
        x: root.hole.x + root.hole.width / 2
        y: root.overlay.pointerAbove ? root.hole.top - root.pointerDistance : root.hole.bottom + root.pointerDistance
        rotation: root.overlay.pointerAbove ? 0 : 180
        visible: root.hasHole

        Art {
            id: pointer

            property real bob

            x: -width / 2
            y: bob - height / 2 - Theme.gapSmall
            size: 42
            source: "tutorial-pointer.svg"

            SequentialAnimation on bob {
                running: pointer.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: 9; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 500; easing.type: Easing.InOutSine }
            }
        }
    }

    MouseArea {
        readonly property rect place: root.overlay.takesAnyTap ? Qt.rect(0, 0, root.width, root.height) : root.hole

        objectName: "catcher"
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        visible: root.overlay.waitingInput && width > 0
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: root.overlay.message
        Accessible.onPressAction: root.overlay.OnCatcherClicked()
        onClicked: root.overlay.OnCatcherClicked()
    }
}
