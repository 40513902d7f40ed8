pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property LeagueLeaderboardPopup popup
    readonly property int figureWidth: 36

    component Heading: Label {
        Layout.preferredWidth: root.figureWidth
        size: Theme.textSmall
        centered: true
        color: Theme.inkMuted
    }

    title: root.popup.title
    titleVerbatim: true
    spacing: Theme.gapSmall
    onCloseClicked: root.popup.Close()

    EmptyState {
        visible: list.count === 0
        icon: "format-list-numbered-rtl"
        text: "جدول لیگ هنوز آماده نیست."
    }

    RtlRow {
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        visible: list.count > 0

        Heading { text: "رتبه" }
        Heading { Layout.fillWidth: true; text: "تیم"; centered: false }
        Heading { text: "بازی" }
        Heading { text: "امتیاز" }
    }

    VerticalList {
        id: list

        spacing: 6
        model: root.popup.rows

        delegate: Tile {
            id: row

            required property int index
            required property int rank
            required property string teamName
            required property string teamLogoUrl
            required property int score
            required property int playedGames
            required property bool isPlayerTeam

            objectName: "standing" + row.index
            width: ListView.view.width
            height: 52
            selected: row.isPlayerTeam
            Accessible.name: row.teamName
            onClicked: root.popup.OnClickOnLeaderboardItem(row.index)

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap

                RankBadge {
                    rank: row.rank
                }
                Picture {
                    size: 36
                    url: row.teamLogoUrl
                    placeholder: "blank-crest.svg"
                    failurePrefix: "Failed to load team logo "
                }
                Label {
                    Layout.fillWidth: true
                    text: row.teamName
                    verbatim: true
                    bold: true
                }
                Label {
                    Layout.preferredWidth: root.figureWidth
                    text: row.playedGames
                    size: Theme.textLarge
                    centered: true
                    color: Theme.inkMuted
                }
                Label {
                    Layout.preferredWidth: root.figureWidth
                    text: row.score
                    size: Theme.textTitle
                    bold: true
                    centered: true
                    color: Theme.nightRaised
                }
            }
        }
    }
}
