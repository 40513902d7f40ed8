pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

// What the sell tab shows above its squad: a failed load, the team's listings and the squad's title.
RtlColumn {
    id: root

    required property TransferSellTab tab

    spacing: Theme.gap

    Card {
        objectName: "loadError"
        Layout.fillWidth: true
        visible: root.tab.errorText !== ""
        padding: Theme.gap

        RtlRow {
            Label {
                Layout.fillWidth: true
                text: root.tab.errorText
                color: Theme.red
                wraps: true
            }
            GameButton {
                objectName: "retry"
                compact: true
                text: "تلاش دوباره"
                tone: Theme.blue
                onClicked: root.tab.Load()
            }
        }
    }
    Card {
        objectName: "listings"
        Layout.fillWidth: true
        visible: listingRows.count > 0
        padding: Theme.gap
        spacing: 6

        TutorialTarget { targetId: TutorialIds.MarketActiveListings }

        RtlRow {
            Label {
                Layout.fillWidth: true
                text: "آگهی‌های فعال"
                bold: true
            }
            Chip {
                objectName: "activeListings"
                text: root.tab.activeListings
                tone: Theme.green
            }
        }
        Repeater {
            id: listingRows

            model: root.tab.listings

            TransferListingRowView {
                Layout.fillWidth: true
                onAcceptClicked: root.tab.Accept(index)
                onDeclineClicked: root.tab.Decline(index)
                onCancelClicked: root.tab.Cancel(index)
            }
        }
    }
    RtlRow {
        Label {
            Layout.fillWidth: true
            text: "بازیکنان تیم"
            size: Theme.textLarge
            bold: true
            color: Theme.white
        }
        Label {
            text: "ترکیب اصلی قفل است"
            size: Theme.textTiny
            color: Theme.mist
        }
    }
}
