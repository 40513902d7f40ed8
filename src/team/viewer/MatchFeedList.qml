pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Team

// It follows the newest line, unless the player has scrolled away: then the lines in view stay where they are.
VerticalList {
    id: root

    required property LiveMatchFeed feed
    readonly property bool followsNewest: contentY - originY <= 0.03 * (contentHeight - height)

    objectName: "feed"
    model: feed.rows
    spacing: 5

    delegate: Rectangle {
        id: row

        required property string minute
        required property string text
        required property color textColor
        required property color dotColor
        required property color background

        objectName: "line"
        width: root.width
        height: Math.max(36, line.height + Theme.gap)
        radius: Theme.radiusSmall
        color: background

        Label {
            x: row.width - width - Theme.gapSmall
            width: 34
            height: row.height
            text: row.minute
            bold: true
            centered: true
            color: row.textColor
        }
        Rectangle {
            id: dot

            x: row.width - 50
            y: (row.height - height) / 2
            width: 8
            height: 8
            radius: 4
            color: row.dotColor
        }
        Label {
            id: line

            x: Theme.gap
            y: (row.height - height) / 2
            width: dot.x - 2 * Theme.gap
            text: row.text
            size: Theme.textSmall + 1
            wraps: true
            color: row.textColor
        }
    }
    add: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
    }
    displaced: Transition {
        NumberAnimation { property: "y"; duration: Theme.smooth; easing.type: Easing.OutCubic }
        // The next line may push this one before it has faded in.
        PropertyAction { property: "opacity"; value: 1 }
    }

    Connections {
        target: root.feed
        enabled: root.followsNewest && !root.dragging

        function onAboutToAdd() {
            root.positionViewAtBeginning();
        }
    }
    Label {
        objectName: "empty"
        parent: root
        anchors.centerIn: parent
        visible: root.count === 0
        text: "گزارش لحظه‌به‌لحظه بازی اینجا می‌آید"
        color: Theme.mist
    }
}
