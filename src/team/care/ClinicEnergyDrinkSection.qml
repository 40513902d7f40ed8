import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Rectangle {
    id: root

    required property ClinicPopup popup

    objectName: "energyDrink"
    implicitHeight: grid.implicitHeight + 2 * Theme.margin
    radius: Theme.radius
    color: Theme.nightRaised

    GridLayout {
        id: grid

        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * Theme.margin
        columns: 3
        layoutDirection: Qt.RightToLeft
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Art {
            Layout.rowSpan: 2
            source: Qt.resolvedUrl("energy-drink.svg")
            size: 60
        }
        Label {
            Layout.fillWidth: true
            text: "انرژی‌زای تیمی"
            size: Theme.textLarge
            bold: true
            color: Theme.white
        }
        Chip {
            visible: text !== ""
            text: root.popup.energyDrinkCount
            tone: Theme.amber
        }
        Label {
            Layout.row: 1
            Layout.column: 1
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: "انرژی همهٔ بازیکنان را به ۱۰۰٪ می‌رساند. روی مصدومیت و محرومیت اثری ندارد."
            size: Theme.textSmall
            color: Theme.mist
            wraps: true
        }
        RtlRow {
            Layout.columnSpan: 3
            Layout.topMargin: Theme.gapSmall

            ClinicEnergyPreview {
                Layout.fillWidth: true
                popup: root.popup
            }
            GameButton {
                objectName: "buy"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize + 2
                text: "مصرف"
                enabled: root.popup.canBuyEnergyDrink
                price: root.popup.energyDrinkPrice
                currency: root.popup.energyDrinkCurrency
                onClicked: root.popup.OnEnergyDrinkClicked()
            }
        }
    }
}
