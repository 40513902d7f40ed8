import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

// A TransferBuyTab: the renewal bar above the coach's own bids and the buy list, which scroll together.
Item {
    id: root

    required property TransferBuyTab tab

    Rectangle {
        id: bar

        objectName: "refreshBar"
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        height: 52
        radius: Theme.radius
        color: Theme.glass

        TutorialTarget { targetId: TutorialIds.MarketRefreshBar }

        RtlRow {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap

            Icon {
                name: "timer-sand"
                color: Theme.gold
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: "فهرست تازه تا"
                    size: Theme.textSmall
                    color: Theme.mist
                }
                Label {
                    objectName: "refreshCountdown"
                    Layout.fillWidth: true
                    text: root.tab.refreshCountdown
                    bold: true
                    color: Theme.white
                }
            }
            GameButton {
                objectName: "refresh"
                enabled: root.tab.canRefresh
                compact: true
                text: "تازه‌سازی"
                icon: "refresh"
                tone: Theme.blue
                price: root.tab.refreshCost
                onClicked: root.tab.OnRefreshClicked()
            }
        }
    }
    TransferCardList {
        id: list

        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        visible: root.tab.errorText === ""
        tab: root.tab
        // Qt 6.4 can't create a header that a file with bound components declares.
        // qmllint disable unqualified
        header: TransferMyOffersList {
            width: list.width
            tab: root.tab
        }
        // The wait and the empty list go below the coach's own bids, which stay in view and usable meanwhile.
        footer: Item {
            width: list.width
            height: list.count === 0 && (root.tab.isLoading || root.tab.isEmpty)
                    ? Math.max(empty.implicitHeight, list.height - list.topMargin
                                                     - (list.headerItem ? list.headerItem.height : 0))
                    : 0

            Spinner {
                objectName: "loading"
                anchors.centerIn: parent
                visible: root.tab.isLoading && list.count === 0
            }
            EmptyState {
                id: empty

                objectName: "empty"
                anchors.fill: parent
                visible: root.tab.isEmpty && !root.tab.isLoading
                dark: true
                icon: "account-search-outline"
                text: "فعلاً بازیکنی در بازار نیست.\nکمی بعد دوباره سر بزن."
            }
        }
        // qmllint enable unqualified
    }
    ErrorState {
        objectName: "error"
        anchors.fill: list
        visible: root.tab.errorText !== ""
        dark: true
        text: root.tab.errorText
        onRetryClicked: root.tab.Load()
    }
}
