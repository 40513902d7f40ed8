import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

RtlColumn {
    id: root

    required property TeamPanelController panel

    objectName: "withTeamPanel"

    Binding {
        target: root.panel
        property: "isSeen"
        value: root.visible
    }

    NextMatchCard {
        Layout.fillWidth: true
        visible: root.panel.hasNextMatch
        panel: root.panel

        TutorialTarget {
            targetId: TutorialIds.HomeTeamPanel
        }
    }

    Card {
        objectName: "noMatchPanel"
        Layout.fillWidth: true
        visible: !root.panel.hasNextMatch
        title: root.panel.canFinishLeague ? "پایان فصل" : "بازی بعدی"

        Art {
            Layout.alignment: Qt.AlignHCenter
            source: root.panel.canFinishLeague ? "cup.svg" : "ball.svg"
            size: 88
        }
        Label {
            Layout.fillWidth: true
            text: root.panel.canFinishLeague ? "سوت پایان فصل زده شد. خسته نباشی، مربی!" : "فعلاً بازی دیگه‌ای توی برنامه نیست."
            bold: true
            centered: true
            wraps: true
        }
        GameButton {
            objectName: "finishLeague"
            Layout.fillWidth: true
            visible: root.panel.canFinishLeague
            text: "دیدن نتیجه فصل"
            icon: "flag-checkered"
            onClicked: root.panel.FinishLeague()
        }
    }

    GameButton {
        objectName: "watchLive"
        Layout.fillWidth: true
        visible: root.panel.isLive
        text: "تماشای زنده"
        icon: "television-play"
        tone: Theme.red
        textSize: Theme.textTitle
        onClicked: root.panel.OnWatchLiveClicked()
    }

    LastResultStrip {
        Layout.fillWidth: true
        visible: root.panel.lastResultLabel !== ""
        panel: root.panel
    }

    RtlRow {
        GameButton {
            objectName: "leagueTable"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "جدول لیگ"
            icon: "format-list-numbered-rtl"
            tone: Theme.blue
            onClicked: root.panel.OpenLeagueLeaderboard()

            TutorialTarget {
                targetId: TutorialIds.HomeLeagueTableButton
            }
        }
        GameButton {
            objectName: "leagueCalendar"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "برنامه بازی‌ها"
            icon: "calendar-month"
            tone: Theme.blue
            onClicked: root.panel.OpenLeagueCalender()

            TutorialTarget {
                targetId: TutorialIds.HomeLeagueCalendarButton
            }
        }
    }

    GameButton {
        objectName: "friendlyMatch"
        Layout.fillWidth: true
        implicitHeight: 58
        visible: root.panel.offersFriendly
        text: "بازی دوستانه"
        icon: "handshake"
        tone: Theme.amber
        textSize: Theme.textTitle
        price: root.panel.friendlyMatchCost
        currency: root.panel.friendlyMatchCostIcon
        onClicked: root.panel.OnFriendlyMatchClicked()
    }
}
