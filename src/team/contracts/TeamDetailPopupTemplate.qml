pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property TeamDetailPopup popup

    title: "پیشنهاد قرارداد"
    onCloseClicked: root.popup.Close()

    ScrollColumn {
        spacing: 10

        RtlRow {
            spacing: Theme.margin

            Picture {
                size: 68
                url: root.popup.teamLogoUrl
                placeholder: "blank-crest.svg"
                failurePrefix: "Loading team logo failed "
            }
            RtlColumn {
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: root.popup.teamTitle
                    verbatim: true
                    size: Theme.textTitle
                    bold: true
                }
                Stars {
                    value: root.popup.stars
                    size: 20
                }
            }
            PowerBadge {
                text: root.popup.teamPower
            }
        }

        RtlRow {
            FigureTile {
                objectName: "budget"
                Layout.preferredWidth: 1.4
                text: root.popup.totalBudget
                size: Theme.textLarge
                caption: "بودجه اولیه"
            }
            FigureTile {
                objectName: "averageAge"
                text: root.popup.averageAge
                size: Theme.textLarge
                caption: "میانگین سن"
            }
            FigureTile {
                objectName: "length"
                text: root.popup.contractLength
                size: Theme.textLarge
                caption: "مدت قرارداد"
            }
        }

        RtlRow {
            Label {
                Layout.fillWidth: true
                text: "ستاره‌های تیم"
                size: Theme.textLarge
                bold: true
            }
            GameButton {
                objectName: "allPlayers"
                text: "همه بازیکن‌ها"
                icon: "account-group"
                tone: Theme.blue
                compact: true
                onClicked: root.popup.ShowAllPlayers()
            }
        }

        RtlRow {
            Repeater {
                model: root.popup.topPlayers

                Rectangle {
                    id: card

                    required property playerHolder player

                    objectName: "topPlayer"
                    Layout.fillWidth: true
                    implicitHeight: 122
                    radius: Theme.radius
                    color: Theme.white
                    border.color: Theme.creamEdge

                    Column {
                        x: Theme.gapSmall
                        y: Theme.gap
                        width: card.width - 2 * Theme.gapSmall

                        PlayerPortrait {
                            anchors.horizontalCenter: parent.horizontalCenter
                            player: card.player
                            size: 60
                            failurePrefix: "Failed to load image "
                        }
                        Label {
                            width: parent.width
                            text: card.player.name
                            verbatim: true
                            size: Theme.textSmall
                            bold: true
                            centered: true
                        }
                        Label {
                            width: parent.width
                            text: card.player.power
                            size: Theme.textLarge
                            bold: true
                            centered: true
                            color: Theme.nightRaised
                        }
                    }
                }
            }
        }

        ContractGoalRow {
            text: root.popup.contractGoal

            GameButton {
                objectName: "rewards"
                text: "پاداش‌ها"
                icon: "gift"
                tone: Theme.amber
                compact: true
                onClicked: root.popup.ShowRewards()

                TutorialTarget {
                    targetId: TutorialIds.TeamDetailRewardsButton
                }
            }
        }
    }

    GameButton {
        objectName: "accept"
        Layout.fillWidth: true
        text: "امضای قرارداد"
        icon: "draw-pen"
        price: root.popup.feeAmountText
        currency: root.popup.feeCurrencyIcon
        onClicked: root.popup.AcceptContract()

        TutorialTarget {
            targetId: TutorialIds.TeamDetailAcceptButton
        }
    }
}
