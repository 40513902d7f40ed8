import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property teamManagementHeaderView header
    readonly property string imageFailure: "Failed to load team management image "

    objectName: "club"
    padding: 10

    TutorialTarget { targetId: TutorialIds.TeamHubHeader }

    RtlRow {
        Picture {
            size: 56
            url: root.header.teamLogo
            placeholder: "blank-crest.svg"
            failurePrefix: root.imageFailure
        }
        RtlColumn {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: root.header.teamName
                verbatim: true
                size: Theme.textLarge + 1
                bold: true
            }
            RtlRow {
                spacing: Theme.gapSmall

                Picture {
                    visible: loaded
                    size: 18
                    url: root.header.leagueLogo
                    failurePrefix: root.imageFailure
                }
                Label {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.header.leagueName
                    verbatim: true
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
                Stars {
                    value: root.header.stars
                    size: 14
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
        PowerBadge {
            text: root.header.teamPower
        }
    }
}
