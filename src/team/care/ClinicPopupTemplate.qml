pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property ClinicPopup popup

    title: "درمانگاه"
    onCloseClicked: root.popup.Close()

    RtlRow {
        visible: list.count > 0

        Label {
            Layout.fillWidth: true
            text: "بازیکنان مصدوم"
            bold: true
        }
        Chip {
            objectName: "injuredCount"
            text: root.popup.injuredCount
            tone: Theme.red
        }
    }
    VerticalList {
        id: list

        Layout.maximumHeight: 308
        visible: count > 0
        model: root.popup.injured
        delegate: ClinicInjuredRow {
            required property string instanceId

            width: list.width
            canTreat: root.popup.hasOffer
            onTreatClicked: root.popup.OnTreatClicked(instanceId)
        }
    }
    NoInjuriesNotice {
        visible: list.count === 0
    }
    RtlRow {
        objectName: "offerState"
        visible: !root.popup.hasOffer

        Spinner {
            visible: root.popup.offerError === ""
            size: Theme.icon
        }
        Label {
            Layout.fillWidth: true
            text: root.popup.offerError === "" ? "در حال دریافت قیمت" : root.popup.offerError
            verbatim: true
            wraps: true
            maximumLineCount: 2
            size: Theme.textSmall
            color: root.popup.offerError === "" ? Theme.inkMuted : Theme.red
        }
        GameButton {
            objectName: "retry"
            visible: root.popup.offerError !== ""
            compact: true
            text: "تلاش دوباره"
            tone: Theme.blue
            onClicked: root.popup.ReloadOffer()
        }
    }
    ClinicEnergyDrinkSection {
        Layout.fillWidth: true
        popup: root.popup
    }
}
