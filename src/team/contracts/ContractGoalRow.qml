import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The season's goal on a sand strip. Its children stand at the left end.
Rectangle {
    id: root

    default property alias content: row.data
    property string text

    objectName: "goal"
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.sand

    RtlRow {
        id: row

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * Theme.margin

        Icon {
            name: "bullseye-arrow"
            size: Theme.iconLarge
            color: Theme.red
        }
        RtlColumn {
            spacing: 0

            Label {
                text: "هدف فصل"
                size: Theme.textSmall
                color: Theme.inkMuted
            }
            Label {
                Layout.fillWidth: true
                text: root.text || "بهترین رتبه ممکن رو کسب کن"
                bold: true
                wraps: true
                color: Theme.inkWarm
            }
        }
    }
}
