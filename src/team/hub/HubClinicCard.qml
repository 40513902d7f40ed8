pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property TeamManagementClinicView view

    objectName: "clinic"

    RtlRow {
        Icon {
            name: "medical-bag"
            color: Theme.red
        }
        Label {
            text: "درمانگاه"
            bold: true
        }
        Label {
            objectName: "injuredCount"
            Layout.fillWidth: true
            text: root.view.injuredCount
            size: Theme.textSmall
            bold: true
            color: root.view.injuredCountColor
        }
        Pressable {
            objectName: "viewAll"
            implicitWidth: viewAll.implicitWidth
            implicitHeight: viewAll.implicitHeight
            Accessible.name: viewAll.text
            onClicked: root.view.OpenClinic()

            Label {
                id: viewAll

                text: "مشاهده همه ‹"
                size: Theme.textSmall
                bold: true
                color: Theme.blue
            }
        }
    }
    Repeater {
        id: rows

        model: root.view.preview

        ClinicInjuredRow {
            Layout.fillWidth: true
            onTreatClicked: root.view.OpenClinic()
        }
    }
    NoInjuriesNotice {
        visible: rows.count === 0
    }
    RtlRow {
        objectName: "energyDrink"
        visible: root.view.needsEnergy

        Art {
            source: Qt.resolvedUrl("energy-drink.svg")
            size: 40
        }
        Label {
            Layout.fillWidth: true
            text: root.view.energyDrinkCount
            size: Theme.textSmall
            color: Theme.inkMuted
        }
        GameButton {
            objectName: "open"
            implicitHeight: 40
            compact: true
            icon: "lightning-bolt"
            text: "انرژی‌زا"
            tone: Theme.blue
            onClicked: root.view.OpenClinic()
        }
    }
}
