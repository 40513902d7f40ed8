import QtQuick
import Kickvale.Ui
import Kickvale.Team

// Shots, corners and fouls, each number at its side's end.
Row {
    id: root

    required property matchScoreboard board
    property bool dark: false

    readonly property real cellWidth: (width - 2 * spacing) / 3
    readonly property matchSideView rightSide: board.isHomeOnRight ? board.home : board.away
    readonly property matchSideView leftSide: board.isHomeOnRight ? board.away : board.home

    component Figure: Rectangle {
        id: figure

        property alias title: title.text
        property int rightCount
        property int leftCount
        property bool dark

        height: 38
        radius: Theme.radiusSmall
        color: dark ? Theme.glass : Theme.sand

        Label {
            x: figure.width - width - Theme.margin
            height: figure.height
            text: figure.rightCount
            size: Theme.textLarge
            bold: true
            color: figure.dark ? Theme.white : Theme.ink
        }
        Label {
            id: title

            anchors.centerIn: parent
            size: Theme.textSmall
            color: figure.dark ? Theme.mist : Theme.inkMuted
        }
        Label {
            x: Theme.margin
            height: figure.height
            text: figure.leftCount
            size: Theme.textLarge
            bold: true
            color: figure.dark ? Theme.white : Theme.ink
        }
    }

    objectName: "statistics"
    layoutDirection: Qt.RightToLeft
    spacing: 6

    Figure {
        width: root.cellWidth
        title: "شوت"
        rightCount: root.rightSide.shots
        leftCount: root.leftSide.shots
        dark: root.dark
    }
    Figure {
        width: root.cellWidth
        title: "کرنر"
        rightCount: root.rightSide.corners
        leftCount: root.leftSide.corners
        dark: root.dark
    }
    Figure {
        width: root.cellWidth
        title: "خطا"
        rightCount: root.rightSide.fouls
        leftCount: root.leftSide.fouls
        dark: root.dark
    }
}
