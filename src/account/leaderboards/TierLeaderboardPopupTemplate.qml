pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Account

Sheet {
    id: root

    required property TierLeaderboardPopup popup

    fullHeight: true
    title: root.popup.title
    titleVerbatim: true
    onCloseClicked: root.popup.Close()

    RtlRow {
        Layout.fillWidth: true
        spacing: Theme.margin

        Picture {
            objectName: "tierIcon"
            visible: root.popup.tierIconUrl !== ""
            size: 56
            url: root.popup.tierIconUrl
            failurePrefix: "Failed to load tier leaderboard icon "
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "subtitle"
                Layout.fillWidth: true
                text: root.popup.subtitle
                verbatim: true
                size: Theme.textLarge
                bold: true
            }
            Label {
                objectName: "description"
                Layout.fillWidth: true
                text: root.popup.description
                verbatim: true
                wraps: true
                maximumLineCount: 3
                size: Theme.textSmall
                color: Theme.inkMuted
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VerticalList {
            id: list

            objectName: "rows"
            anchors.fill: parent
            spacing: Theme.gap
            model: root.popup.rows

            delegate: TierLeaderboardRow {
                id: row

                required property int index

                objectName: "row" + index
                width: ListView.view.width
                onClicked: root.popup.OpenProfile(row.playerId)
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: list.count === 0
            icon: "trophy-outline"
            text: "هنوز کسی در این رده نیست"
        }
    }
    // Below the list, which scrolls on above it.
    Repeater {
        model: root.popup.ownRow

        TierLeaderboardRow {
            id: pinned

            objectName: "stickyPlayerItem"
            Layout.fillWidth: true
            onClicked: root.popup.OpenProfile(pinned.playerId)
        }
    }
}
