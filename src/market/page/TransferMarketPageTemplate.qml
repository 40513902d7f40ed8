import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

Item {
    id: root

    required property TransferMarketPage page

    anchors.fill: parent

    ColumnLayout {
        objectName: "hasTeam"
        anchors.fill: parent
        anchors.topMargin: Theme.margin
        visible: root.page.panel === TransferMarketPage.HasTeam
        spacing: Theme.gap

        RtlRow {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            Tabs {
                id: tabs

                objectName: "tabs"
                Layout.fillWidth: true
                dark: true
                titles: ["خرید", "فروش"]
                currentIndex: root.page.isBuyTab ? 0 : 1
                onActivated: index => root.page.SelectTab(index === 0)

                // The tabs are drawn from the right.
                Item {
                    x: tabs.width / 2
                    width: tabs.width / 2
                    height: tabs.height

                    TutorialTarget { targetId: TutorialIds.MarketBuyTabButton }
                }
                Item {
                    width: tabs.width / 2
                    height: tabs.height

                    TutorialTarget { targetId: TutorialIds.MarketSellTabButton }
                }
            }
            IconButton {
                objectName: "help"
                icon: "help-circle-outline"
                text: "راهنمای بازار"
                color: Theme.mist
                onClicked: root.page.ShowHelp()
            }
        }
        TransferBuyTabTemplate {
            objectName: "buyTab"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.page.isBuyTab
            tab: root.page.buyTab
        }
        TransferSellTabTemplate {
            objectName: "sellTab"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.page.isBuyTab
            tab: root.page.sellTab
        }
    }
    EmptyState {
        objectName: "withoutTeam"
        anchors.fill: parent
        visible: root.page.panel === TransferMarketPage.WithoutTeam
        dark: true
        icon: "swap-horizontal-bold"
        text: "بازار نقل و انتقالات مال مربی‌هاست.\nبا یک باشگاه قرارداد ببند تا بازیکن بخری و بفروشی."

        GameButton {
            objectName: "play"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 180
            text: "شروع"
            icon: "whistle"
            tone: Theme.amber
            onClicked: root.page.OnPlayButtonClicked()
        }
    }
}
