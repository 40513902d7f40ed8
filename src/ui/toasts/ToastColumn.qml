pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

Column {
    id: root

    property alias toasts: repeater.model
    property int fadeDuration

    spacing: Theme.gap
    move: Transition {
        NumberAnimation { property: "y"; duration: Theme.smooth; easing.type: Easing.OutQuad }
    }

    Repeater {
        id: repeater

        Rectangle {
            id: toast

            required property string message
            required property bool fading

            objectName: "toast"
            x: Theme.marginLarge
            width: root.width - 2 * x
            height: Math.max(Theme.touchSize, caption.height + 2 * Theme.gap)
            radius: Theme.radius
            color: Theme.nightRaised
            border.color: Theme.sky
            opacity: fading ? 0 : 1
            Accessible.role: Accessible.AlertMessage
            Accessible.name: message

            Behavior on opacity {
                NumberAnimation { duration: root.fadeDuration }
            }

            Label {
                id: caption

                anchors.centerIn: parent
                width: toast.width - 2 * Theme.margin
                text: toast.message
                bold: true
                centered: true
                wraps: true
                color: Theme.white
            }
        }
    }
}
