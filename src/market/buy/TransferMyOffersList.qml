pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

// The coach's open bids, above the buy list.
ColumnLayout {
    id: root

    required property TransferBuyTab tab

    spacing: Theme.gap

    Label {
        objectName: "offersHeader"
        Layout.fillWidth: true
        visible: offers.count > 0
        text: "پیشنهادهای تو"
        bold: true
        color: Theme.white

        TutorialTarget { targetId: TutorialIds.MarketMyOffersHeader }
    }
    Repeater {
        id: offers

        model: root.tab.offers

        TransferMyOfferCardTemplate {
            id: offer

            Layout.fillWidth: true
            onWithdrawClicked: root.tab.OnWithdrawClicked(offer.offerId)
            onInstantAnswerClicked: root.tab.OnInstantAnswerClicked(offer.offerId)
        }
    }
    Item {
        visible: offers.count > 0
        implicitHeight: Theme.gapSmall
    }
}
