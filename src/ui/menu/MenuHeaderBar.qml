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
        id: row

        // The icon buttons are drawn narrower than a finger, and each one's touch area reaches over the gaps beside
        // it, up to the next one's.
        readonly property int iconWidth: 30
        readonly property int touchReach: (Theme.touchSize - iconWidth) / 2

        anchors.fill: parent
        anchors.rightMargin: 6
        spacing: 3

        Pressable {
            objectName: "profile"
            Layout.preferredWidth: Theme.touchSize
            Layout.preferredHeight: Theme.touchSize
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

            // On the avatar's corner, or centred below it once it is wider.
            Chip {
                objectName: "level"
                x: Math.min(-Theme.gapSmall, (parent.width - width) / 2)
                y: parent.height - height + Theme.gapSmall
                width: Math.max(height, implicitWidth)
                height: 19
                radius: height / 2
                padding: 5
                size: Theme.textTiny
                tone: Theme.amber
                text: root.header.level
            }
        }

        // The pills share what the buttons leave. Where the amounts don't fit at their full size, each pill gives up
        // the same share of its amount's width, so that their fonts shrink alike; room to spare goes to each alike.
        Row {
            id: balances

            readonly property real frames: cups.frameWidth + coins.frameWidth + cash.frameWidth + 2 * spacing
            readonly property real amounts: cups.amountWidth + coins.amountWidth + cash.amountWidth
            readonly property real fit: Math.min(1, (width - frames) / amounts)
            readonly property real spare: Math.max(0, width - frames - amounts) / 3

            Layout.fillWidth: true
            Layout.preferredWidth: 0 // Not the pills' own widths, which follow this one.
            layoutDirection: Qt.RightToLeft
            spacing: row.spacing

            BalancePill {
                id: cups

                objectName: "cups"
                width: frameWidth + balances.fit * amountWidth + balances.spare
                currency: "cup"
                text: root.header.cups
                openText: "لیدربورد رده"
                onOpenClicked: root.header.OpenCups()
            }

            BalancePill {
                id: coins

                objectName: "coins"
                width: frameWidth + balances.fit * amountWidth + balances.spare
                currency: "coin"
                text: root.header.coins
                plusText: "خرید سکه"
                onPlusClicked: root.header.OpenCoinSectionOfShop()
            }

            BalancePill {
                id: cash

                objectName: "cash"
                width: frameWidth + balances.fit * amountWidth + balances.spare
                currency: "cash"
                text: root.header.cash
                plusText: "خرید ارز"
                onPlusClicked: root.header.OpenCashSectionOfShop()
            }
        }

        // The chat's button, where a feature above the menu puts it.
        FeatureSlot {
            name: "menuChat"
            Layout.preferredWidth: row.iconWidth
            Layout.rightMargin: row.touchReach - row.spacing
        }

        IconButton {
            objectName: "settings"
            Layout.preferredWidth: row.iconWidth
            Layout.rightMargin: 2 * row.touchReach - row.spacing
            Layout.leftMargin: row.touchReach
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
