import QtQuick
import Kickvale.Ui
import Kickvale.Team

// The squad's energy before and after a drink. The game's font has no arrow, so an icon stands in for that of the text.
Rectangle {
    id: root

    required property ClinicPopup popup

    objectName: "preview"
    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchSize
    visible: popup.averageEnergy !== ""
    radius: Theme.radiusSmall
    color: Theme.night
    Accessible.role: Accessible.StaticText
    Accessible.name: popup.teamEnergyPreview

    RtlRow {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon {
            name: "lightning-bolt"
            size: Theme.iconSmall
            color: Theme.lime
        }

        Label {
            text: root.popup.averageEnergy
            bold: true
            color: Theme.white
        }

        Icon {
            name: "arrow-left"
            size: Theme.iconSmall
            color: Theme.lime
        }

        Label {
            text: "۱۰۰٪"
            bold: true
            color: Theme.lime
        }
    }
}
