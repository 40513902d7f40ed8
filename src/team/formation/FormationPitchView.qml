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
            property point field: place

            objectName: "player" + index
            x: Math.round(field.x * root.width - width / 2)
            y: Math.round((1 - field.y) * root.height - height / 2)
            z: isSelected ? 1 : 0
            // Five lines of cards must fit above one another.
            portraitSize: Math.min(56, Math.round(root.height * 0.2) - plateHeight)
            onClicked: root.playerClicked(index)

            // A kept editor takes the places of its next opening unseen, and shows them as a new one would.
            Behavior on field {
                enabled: card.visible

                PropertyAnimation {
                    duration: 2 * Theme.smooth
                    easing.type: Easing.InOutCubic
                }
            }
        }
    }
}
