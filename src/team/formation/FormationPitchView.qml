pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

// The starting eleven, attacking upwards. The cards glide to their places when the formation changes.
Pitch {
    id: root

    property alias model: cards.model

    signal playerClicked(int row)

    vertical: true

    Repeater {
        id: cards

        FormationPlayerCard {
            id: card

            required property int index
            required property point place
            property real fieldX: place.x
            property real fieldY: place.y

            objectName: "player" + index
            x: Math.round(fieldX * root.width - width / 2)
            y: Math.round((1 - fieldY) * root.height - height / 2)
            z: isSelected ? 1 : 0
            // Five lines of cards must fit above one another.
            portraitSize: Math.min(56, Math.round(root.height * 0.2) - plateHeight)
            onClicked: root.playerClicked(index)

            Behavior on fieldX {
                Glide {}
            }
            Behavior on fieldY {
                Glide {}
            }
        }
    }

    component Glide: NumberAnimation {
        duration: 2 * Theme.smooth
        easing.type: Easing.InOutCubic
    }
}
