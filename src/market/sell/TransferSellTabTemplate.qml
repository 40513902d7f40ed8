import QtQuick
import Kickvale.Ui
import Kickvale.Market

// The sell tab, on the market page's night blue: the listings, then the squad, in one list that scrolls.
// Without the pragma ComponentBehavior: Bound, as Qt 6.4 can't create a view's header in such a file.
Item {
    id: root

    required property TransferSellTab tab

    Sight {
        id: sight

        item: root
    }
    Binding {
        target: root.tab
        property: "isSeen"
        value: sight.isSeen
    }

    VerticalList {
        objectName: "squad"
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        spacing: 6
        visible: root.tab.hasRows
        model: root.tab.squad
        header: TransferSellTabHeader {
            width: ListView.view.width
            tab: root.tab // qmllint disable unqualified
        }
        delegate: TransferSellPlayerRowView {
            width: ListView.view.width
            onSellClicked: root.tab.Sell(index) // qmllint disable unqualified
        }
    }
    Spinner {
        objectName: "loading"
        anchors.centerIn: parent
        visible: root.tab.isLoading
    }
    EmptyState {
        objectName: "withoutTeam"
        anchors.fill: parent
        visible: !root.tab.hasTeam
        dark: true
        icon: "clipboard-account"
        text: "برای فروش بازیکن، اول مربی یک تیم شو."
    }
    EmptyState {
        objectName: "empty"
        anchors.fill: parent
        visible: root.tab.isEmpty
        dark: true
        icon: "account-group"
        text: "بازیکنی در تیمت نیست که بفروشی."
    }
    ErrorState {
        objectName: "loadFailed"
        anchors.fill: parent
        visible: root.tab.errorText !== "" && !root.tab.hasRows
        dark: true
        text: root.tab.errorText
        onRetryClicked: root.tab.Load()
    }
}
