pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property LeaguesListPopup popup

    title: "انتخاب لیگ"
    onCloseClicked: root.popup.Close()

    Label {
        Layout.fillWidth: true
        visible: !root.popup.isEmpty
        text: "دوست داری تو کدوم لیگ مربیگری کنی؟"
        centered: true
        color: Theme.inkMuted
    }

    EmptyState {
        visible: root.popup.isEmpty
        icon: "trophy-outline"
        text: "فعلاً لیگی برای شروع نیست.\nکمی بعد دوباره سر بزن."
    }

    VerticalList {
        visible: !root.popup.isEmpty
        model: root.popup.leagues
        currentIndex: root.popup.firstActiveIndex // The current row always exists, so a tutorial can find it.

        delegate: Tile {
            id: row

            required property int index
            required property string name
            required property string logoUrl
            required property bool isActive

            objectName: "league" + row.index
            width: ListView.view.width
            height: 84
            color: row.isActive ? Theme.white : Theme.sand
            Accessible.name: row.name
            onClicked: root.popup.OnClickOnLeagueButton(row.index)

            TutorialTarget {
                targetId: row.index === root.popup.firstActiveIndex ? TutorialIds.FirstActiveLeague : ""
            }

            RtlRow {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.margin

                Picture {
                    size: 60
                    opacity: row.isActive ? 1 : 0.5
                    url: row.logoUrl
                    placeholder: "blank-crest.svg"
                    failurePrefix: "Failed to load league Logo "
                }
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    verbatim: true
                    size: Theme.textTitle
                    bold: true
                    color: row.isActive ? Theme.ink : Theme.inkMuted
                }
                Chip {
                    objectName: "comingSoon"
                    visible: !row.isActive
                    text: "به‌زودی"
                    icon: "lock"
                    size: Theme.textSmall
                    tone: Theme.neutral
                }
                Icon {
                    visible: row.isActive
                    name: "chevron-left-circle"
                    size: Theme.iconLarge
                    color: Theme.green
                }
            }
        }
    }
}
