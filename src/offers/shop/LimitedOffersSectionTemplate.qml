pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop
import Kickvale.Offers

// The shop page's offers, a card for each, under their heading. It takes no room while there are none.
Item {
    id: root

    required property LimitedOffersSection content

    implicitHeight: cards.count > 0 ? column.implicitHeight + Theme.gap : 0
    visible: cards.count > 0

    Binding {
        root.content.place: root
    }
    ColumnLayout {
        id: column

        width: root.width
        spacing: Theme.margin

        ShopSectionTitle {
            text: "پیشنهادهای محدود"
            icon: "timer-sand"
        }
        Repeater {
            id: cards

            model: root.content.cards

            LimitedOfferCardTemplate {
                required property int index
                required property LimitedOfferCard modelData

                objectName: "offer" + index
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                card: modelData
            }
        }
    }
}
