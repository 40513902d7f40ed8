import QtQuick
import Kickvale.Ui

// A glossy face on a darker lip. Its children lie on the face.
Rectangle {
    id: root

    default property alias content: face.data
    property color tone: Theme.green
    property real lip: Theme.lip

    radius: Theme.radius
    color: Theme.shadowOf(tone)

    Rectangle {
        id: face

        width: root.width
        height: root.height - root.lip
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.highlightOf(root.tone) }
            GradientStop { position: 1; color: root.tone }
        }
    }
}
