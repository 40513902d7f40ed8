import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Rectangle {
    id: root

    required property TeamPanelController panel

    objectName: "lastResultStrip"
    implicitHeight: 50
    radius: Theme.radius
    color: Theme.night

    RtlRow {
        anchors.fill: parent
        anchors.rightMargin: Theme.margin
        spacing: 0

        Label {
            objectName: "result"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.panel.lastResultLabel
            size: Theme.textSmall
            bold: true
            wraps: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textMicro
            color: Theme.white
        }
        GameButton {
            objectName: "watch"
            Layout.topMargin: Theme.lip // The face, above its lip, lies in the middle of the strip.
            text: "تماشا"
            icon: "play"
            tone: Theme.blue
            compact: true
            onClicked: root.panel.OnLastResultWatchClicked()
        }
        IconButton {
            objectName: "dismiss"
            icon: "close"
            iconSize: Theme.iconSmall
            text: "بستن نتیجه"
            onClicked: root.panel.OnLastResultDismissClicked()
        }
    }
}
