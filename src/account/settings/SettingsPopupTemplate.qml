pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Account

FittedSheet {
    id: root

    required property SettingsPopup popup

    fitter: root.popup
    title: "تنظیمات"

    SettingsRow {
        icon: root.popup.musicOn ? "music" : "music-off"
        text: "موسیقی"

        Toggle {
            objectName: "musicToggle"
            text: "موسیقی"
            checked: root.popup.musicOn
            onToggled: on => root.popup.SetMusicOn(on)
        }
    }
    SettingsRow {
        icon: root.popup.sfxOn ? "volume-high" : "volume-off"
        text: "جلوه‌های صوتی"

        Toggle {
            objectName: "sfxToggle"
            text: "جلوه‌های صوتی"
            checked: root.popup.sfxOn
            onToggled: on => root.popup.SetSfxOn(on)
        }
    }
    Tile {
        objectName: "notificationSettingsButton"
        Layout.fillWidth: true
        implicitHeight: 52
        Accessible.name: "تنظیمات اعلان‌ها"
        onClicked: root.popup.OpenNotificationSettings()

        RtlRow {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin

            Rectangle {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                radius: Theme.radiusSmall
                color: Theme.sand

                Icon {
                    anchors.centerIn: parent
                    name: "bell-ring"
                    size: Theme.iconSmall + 4
                    color: Theme.nightBright
                }
            }
            Label {
                Layout.fillWidth: true
                text: "تنظیمات اعلان‌ها"
                bold: true
            }
            Icon {
                name: "chevron-left"
                size: Theme.icon
                color: Theme.inkMuted
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 52
        radius: Theme.radius
        color: Theme.sand
        border.color: Theme.creamEdge

        RtlRow {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.margin

            Icon {
                name: "card-account-details-outline"
                size: Theme.icon
                color: Theme.inkWarm
            }
            Label {
                objectName: "supportIdText"
                Layout.fillWidth: true
                text: root.popup.supportIdText
                bold: true
                color: Theme.inkWarm
            }
            IconButton {
                objectName: "copySupportIdButton"
                enabled: root.popup.canCopySupportId
                icon: "content-copy"
                text: "کپی آیدی"
                tone: Theme.blue
                onClicked: root.popup.CopySupportId()
            }
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        text: "پشتیبانی"
        size: Theme.textLarge
        bold: true
    }
    SettingsLinks {
        model: root.popup.supportLinks
        columns: 3
        tone: Theme.blue
        onOpened: link => root.popup.OpenLink(link)
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        text: "ما را دنبال کنید"
        size: Theme.textLarge
        bold: true
    }
    SettingsLinks {
        model: root.popup.socialLinks
        columns: 2
        tone: Theme.orange
        onOpened: link => root.popup.OpenLink(link)
    }
}
