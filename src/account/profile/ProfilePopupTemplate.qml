pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team
import Kickvale.Account

// A coach's page: who he is and how far he has come, his team and his cups.
Sheet {
    id: root

    required property ProfilePopup popup

    title: root.popup.isOwnProfile ? "پروفایل من" : "پروفایل مربی"
    onCloseClicked: root.popup.Close()

    ScrollColumn {
        Layout.fillHeight: true
        spacing: 10

        RtlRow {
            spacing: Theme.margin

            Rectangle {
                implicitWidth: 80
                implicitHeight: 80
                radius: Theme.radiusLarge
                color: Theme.nightRaised
                border.color: Theme.amber
                border.width: 3

                Picture {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    size: 70
                    radius: Theme.radius
                    crop: true
                    url: root.popup.avatarUrl
                    placeholder: "blank-portrait.svg"
                    failurePrefix: "Failed to load profile avatar "
                }
            }
            RtlColumn {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label {
                    objectName: "displayName"
                    Layout.fillWidth: true
                    text: root.popup.displayName
                    verbatim: true
                    size: Theme.textTitle
                    bold: true
                }
                RtlRow {
                    visible: root.popup.tierName !== "" || root.popup.tierIconUrl !== ""
                    spacing: Theme.gapSmall

                    Picture {
                        objectName: "tierIcon"
                        visible: root.popup.tierIconUrl !== ""
                        size: 24
                        url: root.popup.tierIconUrl
                        failurePrefix: "Failed to load profile image "
                    }
                    Label {
                        objectName: "tierName"
                        text: root.popup.tierName
                        verbatim: true
                        size: Theme.textSmall
                        bold: true
                        color: Theme.inkWarm
                    }
                }
                RtlRow {
                    visible: root.popup.isOwnProfile
                    spacing: Theme.gapSmall

                    GameButton {
                        objectName: "changeName"
                        text: "تغییر نام"
                        icon: "pencil"
                        tone: Theme.blue
                        compact: true
                        Accessible.name: text
                        onClicked: root.popup.OnChangeNameClicked()
                    }
                    GameButton {
                        objectName: "changeAvatar"
                        text: "تغییر آواتار"
                        icon: "account-box-outline"
                        tone: Theme.blue
                        compact: true
                        Accessible.name: text
                        onClicked: root.popup.OnChangeAvatarClicked()
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            visible: root.popup.hasProgression
            spacing: Theme.gap

            RtlRow {
                spacing: Theme.margin

                Rectangle {
                    implicitWidth: 52
                    implicitHeight: 52
                    radius: Theme.radius
                    color: Theme.nightRaised

                    Label {
                        objectName: "level"
                        y: 3
                        width: parent.width
                        text: root.popup.level
                        size: Theme.textTitle + 2
                        weight: Font.Black
                        color: Theme.gold
                        centered: true
                        fontSizeMode: Text.HorizontalFit
                    }
                    Label {
                        y: 31
                        width: parent.width
                        text: "سطح"
                        size: Theme.textTiny
                        color: Theme.mist
                        centered: true
                    }
                }
                RtlColumn {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    RtlRow {
                        Label {
                            Layout.fillWidth: true
                            text: "امتیاز تجربه"
                            size: Theme.textSmall
                            color: Theme.inkMuted
                        }
                        Label {
                            objectName: "xp"
                            text: root.popup.xp
                            size: Theme.textSmall
                            bold: true
                        }
                    }
                    Bar {
                        objectName: "xpProgress"
                        Layout.fillWidth: true
                        value: root.popup.xpRatio
                        tone: Theme.green
                    }
                }
                CurrencyAmount {
                    objectName: "cups"
                    text: root.popup.cups
                    currency: "cup"
                    size: Theme.textLarge
                }
            }
        }

        RtlRow {
            FigureTile {
                objectName: "totalText"
                text: root.popup.totalText
                caption: "بازی‌ها"
            }
            FigureTile {
                objectName: "winsText"
                text: root.popup.winsText
                tone: Theme.green
                caption: "برد"
            }
            FigureTile {
                objectName: "drawsText"
                text: root.popup.drawsText
                tone: Theme.inkWarm
                caption: "مساوی"
            }
            FigureTile {
                objectName: "losesText"
                text: root.popup.losesText
                tone: Theme.red
                caption: "باخت"
            }
        }

        Card {
            objectName: "withTeamPanel"
            Layout.fillWidth: true
            visible: root.popup.hasTeam
            title: "تیم فعلی"
            tone: Theme.nightRaised

            RtlRow {
                spacing: Theme.margin

                Picture {
                    objectName: "teamLogo"
                    size: 56
                    url: root.popup.teamLogoUrl
                    placeholder: "blank-crest.svg"
                    failurePrefix: "Failed to load profile image "
                }
                RtlColumn {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Label {
                        objectName: "teamName"
                        Layout.fillWidth: true
                        text: root.popup.teamName
                        verbatim: true
                        size: Theme.textLarge
                        bold: true
                    }
                    Stars {
                        objectName: "teamStars"
                        value: root.popup.teamStars
                    }
                    RtlRow {
                        spacing: Theme.gapSmall

                        Picture {
                            objectName: "leagueLogo"
                            size: 20
                            url: root.popup.leagueLogoUrl
                            failurePrefix: "Failed to load profile image "
                        }
                        Label {
                            objectName: "leagueName"
                            Layout.fillWidth: true
                            text: root.popup.leagueName
                            verbatim: true
                            size: Theme.textSmall
                            color: Theme.inkMuted
                        }
                    }
                }
                PowerBadge {
                    objectName: "teamPower"
                    text: root.popup.teamPower
                }
            }
        }
        EmptyState {
            objectName: "withoutTeamPanel"
            Layout.fillWidth: true
            visible: !root.popup.hasTeam
            icon: "shield-off-outline"
            text: "فعلاً تیمی ندارد"
        }

        Card {
            Layout.fillWidth: true
            title: "افتخارات"
            tone: Theme.amber
            spacing: Theme.gap

            Repeater {
                model: root.popup.trophies

                delegate: TrophyHolderRow {
                    required property int index

                    objectName: "trophy" + index
                    Layout.fillWidth: true
                }
            }
            EmptyState {
                objectName: "noTrophyYet"
                Layout.fillWidth: true
                visible: !root.popup.hasTrophies
                icon: "trophy-outline"
                text: "هنوز جامی نبرده"
            }
        }

        Notice {
            objectName: "supportId"
            Layout.fillWidth: true
            visible: root.popup.supportId !== ""
            icon: "lifebuoy"
            text: "شناسهٔ پشتیبانی: " + RtlText.Isolate(root.popup.supportId)
        }
    }

    GameButton {
        objectName: "reportPlayer"
        Layout.fillWidth: true
        visible: root.popup.canReport
        text: "گزارش این مربی"
        icon: "flag-outline"
        tone: Theme.red
        Accessible.name: text
        onClicked: root.popup.OnReportClicked()
    }
}
