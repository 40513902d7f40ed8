import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property LeaderboardDetailPopup popup

    title: root.popup.title
    titleVerbatim: true
    spacing: Theme.gap
    onCloseClicked: root.popup.Close()

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gapSmall
        size: 104
        url: root.popup.logoUrl
        placeholder: "blank-crest.svg"
        failurePrefix: "Failed to load team logo "
    }
    RtlRow {
        FigureTile { text: root.popup.rank; caption: "رتبه"; size: Theme.textHuge; color: Theme.sand }
        FigureTile { text: root.popup.points; caption: "امتیاز"; size: Theme.textHuge; color: Theme.sand }
        FigureTile { text: root.popup.totalMatches; caption: "بازی"; size: Theme.textHuge; color: Theme.sand }
    }
    RtlRow {
        FigureTile { text: root.popup.totalWins; caption: "برد"; tone: Theme.green }
        FigureTile { text: root.popup.totalDraws; caption: "مساوی"; tone: Theme.orange }
        FigureTile { text: root.popup.totalLosses; caption: "باخت"; tone: Theme.red }
    }
    RtlRow {
        FigureTile { text: root.popup.totalGoalsFor; caption: "گل زده" }
        FigureTile { text: root.popup.totalGoalsAgainst; caption: "گل خورده" }
        FigureTile { objectName: "goalDifference"; text: root.popup.totalGoalsDifference; caption: "تفاضل گل" }
    }
}
