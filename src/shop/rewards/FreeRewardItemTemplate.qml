import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// A FreeRewardItem: the daily reward's coins and cash beside the claim button, which counts down while it waits.
Card {
    id: root

    required property FreeRewardItem item

    objectName: "freeReward"
    title: "جایزه روزانه"
    tone: Theme.green
    Accessible.name: title

    RtlRow {
        Layout.fillWidth: true
        spacing: Theme.margin

        Icon {
            name: "gift"
            size: Theme.iconLarge
            color: Theme.orange
        }
        ColumnLayout {
            spacing: Theme.gapSmall

            CurrencyAmount {
                objectName: "coins"
                Layout.alignment: Qt.AlignRight
                visible: root.item.coinsText !== ""
                text: root.item.coinsText
                currency: "coin"
                size: Theme.textLarge
            }
            CurrencyAmount {
                objectName: "cash"
                Layout.alignment: Qt.AlignRight
                visible: root.item.cashText !== ""
                text: root.item.cashText
                currency: "cash"
                size: Theme.textLarge
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Item {
            Layout.preferredWidth: claim.implicitWidth
            Layout.minimumWidth: 132
            implicitHeight: claim.implicitHeight

            GameButton {
                id: claim

                objectName: "claim"
                anchors.fill: parent
                enabled: root.item.canPressClaim
                compact: true
                text: root.item.claimButtonText
                icon: "play-circle"
                onClicked: root.item.OnClaimClicked()
            }
            Rectangle {
                objectName: "loading"
                anchors.fill: parent
                visible: root.item.isLoading
                radius: Theme.radiusSmall
                color: Theme.scrim

                // Made only while it is needed: a spinner watches where it stands at every frame of the pager.
                Loader {
                    anchors.centerIn: parent
                    active: root.item.isLoading
                    sourceComponent: Spinner {
                        size: Theme.icon
                    }
                }
            }
        }
    }
}
