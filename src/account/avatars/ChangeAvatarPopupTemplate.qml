pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop
import Kickvale.Account

Sheet {
    id: root

    required property ChangeAvatarPopup popup

    title: "تغییر آواتار"
    onCloseClicked: root.popup.Close()

    Label {
        Layout.fillWidth: true
        text: "آواتاری را که داری انتخاب کن یا آواتار تازه بخر"
        size: Theme.textSmall + 1
        color: Theme.inkMuted
        centered: true
        wraps: true
    }
    VerticalList {
        objectName: "avatars"
        visible: !root.popup.isEmpty
        model: root.popup.items

        delegate: AvatarItemSampleTemplate {
            id: row

            required property int index

            objectName: "avatar" + index
            width: ListView.view.width
            onSelectClicked: root.popup.OnSelect(row.currencyCode)
            onBuyClicked: root.popup.OnBuy(row.packageCode)
        }
    }
    EmptyState {
        Layout.fillWidth: true
        visible: root.popup.isEmpty
        icon: "account-search-outline"
        text: "فعلاً آواتاری برای انتخاب نیست"
    }
}
