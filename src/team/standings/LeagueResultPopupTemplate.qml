import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property LeagueResultPopup popup

    title: "نتیجه فصل"
    onCloseClicked: root.popup.Close()

    Backdrop {
        Layout.fillWidth: true
        implicitHeight: 216
        radius: Theme.radius

        Art {
            anchors.fill: parent
            visible: root.popup.isGoalAchieved
            source: Qt.resolvedUrl("season-confetti.svg")
        }
        RtlColumn {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 0

            Picture {
                Layout.alignment: Qt.AlignHCenter
                size: 96
                url: root.popup.logoUrl
                placeholder: "blank-crest.svg"
                failurePrefix: "Loading team logo failed "
            }
            Label {
                Layout.fillWidth: true
                text: root.popup.title
                verbatim: true
                size: Theme.textTitle
                bold: true
                centered: true
                color: Theme.white
            }
            RtlRow {
                objectName: "finalRank"
                Layout.alignment: Qt.AlignHCenter

                Label {
                    text: "رتبه نهایی"
                    size: Theme.textLarge
                    color: Theme.mist
                }
                RankBadge {
                    rank: root.popup.rank
                    size: 52
                }
                Label {
                    text: "از " + root.popup.totalTeams + " تیم"
                    size: Theme.textLarge
                    color: Theme.mist
                }
            }
        }
    }

    ContractGoalRow {
        text: root.popup.goalTitle

        Icon {
            objectName: root.popup.isGoalAchieved ? "goalTick" : "goalCross"
            visible: root.popup.hasGoal
            name: root.popup.isGoalAchieved ? "check-circle" : "close-circle"
            size: Theme.iconLarge
            color: root.popup.isGoalAchieved ? Theme.green : Theme.red
        }
    }

    ContractRewardRow {
        reward: root.popup.rewardsRow
        title: "پاداش فصل"
        icon: "gift"
        tone: Theme.amber
    }

    GameButton {
        objectName: "table"
        Layout.fillWidth: true
        text: "جدول نهایی"
        icon: "format-list-numbered-rtl"
        tone: Theme.blue
        onClicked: root.popup.OnClickOnLeaderboard()
    }
    GameButton {
        objectName: "finish"
        Layout.fillWidth: true
        text: "دریافت پاداش و پایان فصل"
        icon: "flag-checkered"
        onClicked: root.popup.OnFinishLeagueButtonClicked()
    }
}
