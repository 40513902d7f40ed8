import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One player of a tier: rank, avatar, name and team on the right, cups and level on the left. It opens the player's
// profile. The signed-in player's own row is framed in green.
Tile {
    id: root

    required property string rankText
    required property int medal
    required property string displayName
    required property string cupsText
    required property string levelText
    required property bool isCurrentPlayer
    required property string playerId
    required property bool canOpenProfile
    required property string teamName
    required property string teamLogoUrl
    required property string avatarUrl

    readonly property color medalTone: [Theme.gold, Theme.silver, Theme.bronze, Theme.blue][medal]

    implicitHeight: 62
    enabled: canOpenProfile
    selected: isCurrentPlayer
    Accessible.name: displayName

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: width / 2
            color: root.medalTone

            Label {
                objectName: "rank"
                anchors.fill: parent
                centered: true
                verticalAlignment: Text.AlignVCenter
                text: root.rankText
                size: root.rankText.length > 2 ? Theme.textSmall : Theme.textBody
                bold: true
                color: Theme.textOn(root.medalTone)
            }
        }
        Picture {
            objectName: "avatar"
            size: 42
            radius: Theme.radiusSmall
            url: root.avatarUrl
            placeholder: "blank-portrait.svg"
            failurePrefix: "Failed to load tier leaderboard avatar "
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "displayName"
                Layout.fillWidth: true
                text: root.displayName
                verbatim: true
                bold: true
            }
            RtlRow {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Picture {
                    objectName: "teamLogo"
                    visible: root.teamLogoUrl !== ""
                    size: 16
                    url: root.teamLogoUrl
                    failurePrefix: "Failed to load tier leaderboard team logo "
                }
                Label {
                    objectName: "teamName"
                    Layout.fillWidth: true
                    text: root.teamName
                    verbatim: true
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
            }
        }
        ColumnLayout {
            spacing: 2

            CurrencyAmount {
                objectName: "cups"
                Layout.alignment: Qt.AlignLeft
                currency: "cup"
                text: root.cupsText
                size: Theme.textBody
            }
            Chip {
                objectName: "level"
                Layout.alignment: Qt.AlignLeft
                size: Theme.textTiny
                tone: Theme.amber
                text: "سطح " + root.levelText
            }
        }
    }
}
