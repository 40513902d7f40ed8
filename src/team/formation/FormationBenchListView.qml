pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

// The bench and the reserves in one strip, each after its heading.
Rectangle {
    id: root

    property alias model: list.model

    signal playerClicked(int row)

    implicitHeight: 83
    radius: Theme.radius
    color: Theme.nightRaised

    HorizontalList {
        id: list

        anchors.fill: parent
        anchors.leftMargin: Theme.gapSmall
        anchors.rightMargin: Theme.gapSmall
        leftMargin: Theme.gapSmall
        spacing: 6

        delegate: Item {
            id: row

            required property int index
            required property string heading
            required property bool isFilled
            required property bool isSelected
            required property playerHolder player
            required property playerConditionView condition
            required property string positionPenalty

            width: card.width + (heading !== "" ? title.height + list.spacing : 0)
            height: list.height

            Chip {
                id: title

                x: row.width - (width + height) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: row.height - Theme.gap
                height: 20
                rotation: -90
                visible: text !== ""
                text: row.heading
                tone: Theme.nightBright
            }
            FormationPlayerCard {
                id: card

                objectName: "player" + row.index
                y: 6
                isFilled: row.isFilled
                isSelected: row.isSelected
                player: row.player
                condition: row.condition
                positionPenalty: row.positionPenalty
                onClicked: root.playerClicked(row.index)
            }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: list.count === 0
        text: "بازیکنی روی نیمکت نیست"
        color: Theme.mist
    }
}
