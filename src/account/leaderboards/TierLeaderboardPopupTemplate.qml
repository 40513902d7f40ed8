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
            width: parent.width
            // Above the pinned row, which would otherwise hide the rows below it from a finger.
            height: parent.height - (root.popup.hasOwnRow ? pinned.height + Theme.gap : 0)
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
        TierLeaderboardRow {
            id: pinned

            readonly property var row: root.popup.ownRow

            objectName: "stickyPlayerItem"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: root.popup.hasOwnRow
            rankText: row.rankText
            medal: row.medal
            displayName: row.displayName
            cupsText: row.cupsText
            levelText: row.levelText
            isCurrentPlayer: row.isCurrentPlayer
            playerId: row.playerId
            canOpenProfile: row.canOpenProfile
            teamName: row.teamName
            teamLogoUrl: row.teamLogoUrl
            avatarUrl: row.avatarUrl
            onClicked: root.popup.OpenProfile(pinned.playerId)
        }
    }
}
