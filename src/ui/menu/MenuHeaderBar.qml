import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Rectangle {
    id: root

    required property MenuHeader header

    objectName: "header"
    implicitHeight: 60
    color: Theme.night

    RtlRow {
        anchors.fill: parent
        anchors.rightMargin: 10
        spacing: 5

        Pressable {
            objectName: "profile"
            Layout.preferredWidth: Theme.touchSize
            Layout.preferredHeight: Theme.touchSize
            Layout.leftMargin: 2
            Accessible.name: "پروفایل"
            onClicked: root.header.OpenProfile()

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall + 2
                color: Theme.sky
                border.color: Theme.white
                border.width: 2
            }

            Picture {
                objectName: "avatar"
                anchors.fill: parent
                anchors.margins: 2
                radius: Theme.radiusSmall
                url: root.header.avatarUrl
                placeholder: "blank-portrait.svg"
                keepsPrevious: true
                failurePrefix: "[Menu Header] Failed to load avatar url: "
            }

            Chip {
                objectName: "level"
                x: -Theme.gapSmall
                y: parent.height - height + Theme.gapSmall
                height: 19
                radius: height / 2
                padding: 6
                size: Theme.textTiny
                tone: Theme.amber
                text: root.header.level
            }
        }

        BalancePill {
            objectName: "cups"
            Layout.fillWidth: true
            currency: "cup"
            text: root.header.cups
        }

        BalancePill {
            objectName: "coins"
            Layout.fillWidth: true
            currency: "coin"
            text: root.header.coins
            plusText: "خرید سکه"
            onPlusClicked: root.header.OpenCoinSectionOfShop()
        }

        BalancePill {
            objectName: "cash"
            Layout.fillWidth: true
            currency: "cash"
            text: root.header.cash
            plusText: "خرید ارز"
            onPlusClicked: root.header.OpenCashSectionOfShop()
        }

        // The chat's button, where a feature above the menu puts it.
        FeatureSlot {
            name: "menuChat"
            Layout.preferredWidth: 36
        }

        IconButton {
            objectName: "settings"
            Layout.preferredWidth: 36
            Layout.leftMargin: Theme.gapSmall
            icon: "cog"
            text: "تنظیمات"
            onClicked: root.header.OpenSettings()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: 1
        color: Theme.nightBright
    }
}
