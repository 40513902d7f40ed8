pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

Item {
    id: root

    required property ShopPage page

    anchors.fill: parent

    // A pack takes the picture of its place in its section; those beyond these keep their card's own.
    Binding {
        root.page.cashPackIcons: ["cash-pack-1.svg", "cash-pack-2.svg", "cash-pack-3.svg"]
        root.page.coinPackIcons: ["coin-pack-1.svg", "coin-pack-2.svg", "coin-pack-3.svg"]
    }

    ScrollColumn {
        objectName: "packs"
        anchors.fill: parent
        visible: root.page.errorText === ""
        padding: Theme.margin
        spacing: Theme.margin

        FeatureSlot {
            objectName: "offersSlot"
            Layout.fillWidth: true
            name: "shopOffers"
        }
        ShopSectionTitle {
            objectName: "specialPackSection"
            visible: root.page.starter !== null
            text: "پیشنهاد ویژه"
            icon: "star-shooting"
        }
        Repeater {
            model: root.page.starter !== null ? [root.page.starter] : []

            StarterPackCard {
                required property StarterPackItemController modelData

                objectName: "starterPack"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                item: modelData
            }
        }
        ShopPackSection {
            objectName: "cashPacks"
            packs: root.page.cashPacks
            title: "بسته‌های ارز"
            icon: "cash-multiple"
            defaultIcon: "cash.svg"
            tone: Theme.green
        }
        ShopPackSection {
            objectName: "coinPacks"
            packs: root.page.coinPacks
            title: "بسته‌های سکه"
            icon: "hand-coin"
            defaultIcon: "coin.svg"
            tone: Theme.amber
        }
        ColumnLayout {
            objectName: "freeRewardsSection"
            visible: root.page.showsDailyReward || root.page.showsLuckyWheel
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            spacing: Theme.gap

            ShopSectionTitle {
                text: "جایزه‌های رایگان"
                icon: "gift-open"
            }
            FreeRewardItemTemplate {
                Layout.fillWidth: true
                visible: root.page.showsDailyReward
                item: root.page.dailyReward
            }
            LuckyWheelItemTemplate {
                Layout.fillWidth: true
                visible: root.page.showsLuckyWheel
                item: root.page.luckyWheel
            }
        }
        GiftCodeSectionTemplate {
            objectName: "giftCode"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
        }
    }
    // Made only while the packs load: a spinner watches where it stands at every frame of the pager.
    Repeater {
        model: root.page.isLoading ? 1 : 0

        Spinner {
            objectName: "loadingPanel"
            anchors.centerIn: parent
            size: Theme.iconHuge
        }
    }
    ErrorState {
        objectName: "errorPanel"
        anchors.fill: parent
        visible: root.page.errorText !== ""
        dark: true
        text: root.page.errorText
        verbatim: true
        onRetryClicked: root.page.Retry()
    }
}
