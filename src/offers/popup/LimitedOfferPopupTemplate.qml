pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Offers

// The assistant over one offer's card, the way back to the screen that a contextual offer helps with, and, while
// browsing, the steps to the other offers.
Sheet {
    id: root

    required property LimitedOfferPopup popup

    title: "پیشنهاد ویژه"
    onCloseClicked: root.popup.Close()

    TutorialAssistant {
        objectName: "assistant"
        Layout.fillWidth: true
        message: root.popup.assistantMessage
        moodSprite: "assistant-smile.svg"
    }
    LimitedOfferCardTemplate {
        objectName: "card"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        card: root.popup.card
        edgeChip: root.popup.pageText !== ""

        Chip {
            objectName: "offerPage"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.top: parent.top
            anchors.topMargin: -Theme.gap
            visible: root.popup.pageText !== ""
            text: root.popup.pageText
            size: Theme.textTiny
            tone: Theme.blue
        }
    }
    // The steps to the other offers lie on either side of the way back.
    RtlRow {
        Layout.fillWidth: true
        visible: root.popup.destinationText !== "" || root.popup.pageText !== ""
        spacing: Theme.gap

        IconButton {
            objectName: "previousOffer"
            visible: root.popup.pageText !== ""
            icon: "chevron-right"
            text: "پیشنهاد قبلی"
            tone: Theme.neutral
            enabled: root.popup.canStep
            onClicked: root.popup.PreviousOffer()
        }
        GameButton {
            objectName: "destination"
            Layout.fillWidth: true
            visible: root.popup.destinationText !== ""
            tone: Theme.blue
            icon: "arrow-left"
            text: root.popup.destinationText
            onClicked: root.popup.OpenDestination()
        }
        Item {
            Layout.fillWidth: true
            visible: root.popup.destinationText === ""
        }
        IconButton {
            objectName: "nextOffer"
            visible: root.popup.pageText !== ""
            icon: "chevron-left"
            text: "پیشنهاد بعدی"
            tone: Theme.neutral
            enabled: root.popup.canStep
            onClicked: root.popup.NextOffer()
        }
    }
}
