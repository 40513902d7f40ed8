pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui
import Kickvale.Market

// The cards of a TransferBuyTab's buy list.
VerticalList {
    id: root

    required property TransferBuyTab tab

    objectName: "cards"
    spacing: Theme.margin
    topMargin: Theme.margin // Room for the first card's ribbon.
    model: root.tab.cards
    currentIndex: root.tab.tutorialCardIndex // The current card always exists, so a tutorial can find it.

    Connections {
        target: root.tab

        function onFocusRequested(index: int) {
            root.positionViewAtIndex(index, ListView.Beginning);
            // That puts the card's top at the view's, and its ribbon stands above it.
            root.contentY -= root.topMargin;
        }
    }

    delegate: TransferPlayerCardTemplate {
        id: card

        required property int index

        width: ListView.view.width
        isTutorialCard: index === root.tab.tutorialCardIndex
        onOfferClicked: root.tab.OnOfferClicked(card.listingId)
        onInstantBuyClicked: root.tab.OnInstantBuyClicked(card.listingId)
    }
}
