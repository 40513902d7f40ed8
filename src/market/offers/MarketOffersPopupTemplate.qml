pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

Sheet {
    id: root

    required property MarketOffersPopup popup

    title: "پیشنهاد ویژه"
    onCloseClicked: root.popup.Close()

    TutorialAssistant {
        objectName: "assistant"
        Layout.fillWidth: true
        message: root.popup.assistantMessage
        moodSprite: "assistant-smile.svg"
    }
    Notice {
        objectName: "hint"
        Layout.fillWidth: true
        visible: root.popup.offersHint !== ""
        text: root.popup.offersHint
        icon: "gesture-swipe-up"
        size: Theme.textSmall
    }
    VerticalList {
        id: cards

        objectName: "cards"
        spacing: Theme.margin
        topMargin: Theme.margin // Room for the first card's ribbon.
        model: root.popup.cards

        Connections {
            target: root.popup

            function onCardsReset() {
                cards.contentY = cards.originY - cards.topMargin;
            }
        }

        delegate: TransferPlayerCardTemplate {
            id: card

            width: ListView.view.width
            onInstantBuyClicked: root.popup.OnInstantBuyClicked(card.listingId)
            onViewClicked: root.popup.OnViewClicked(card.listingId)
        }
    }
}
