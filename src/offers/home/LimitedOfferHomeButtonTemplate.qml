import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Offers

// The home page's offers button: a gift, what it names and the countdown of the offer that ends first. It takes no
// room while it shows nothing.
Item {
    id: root

    required property LimitedOfferHomeButton content
    readonly property LimitedOfferHomeView view: root.content.view

    implicitHeight: root.view.isShown ? 56 : 0
    visible: root.view.isShown

    Pressable {
        objectName: "LimitedOfferHomeView"
        anchors.fill: parent
        Accessible.name: root.view.label
        onClicked: root.view.Open()

        ButtonFace {
            anchors.fill: parent
            tone: Theme.red

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                spacing: Theme.gap

                Icon {
                    name: "gift"
                    size: Theme.iconLarge
                    color: Theme.gold
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        objectName: "label"
                        Layout.fillWidth: true
                        text: root.view.label
                        size: Theme.textLarge
                        bold: true
                        color: Theme.white
                    }
                    Label {
                        objectName: "timer"
                        Layout.fillWidth: true
                        text: root.view.timerText
                        size: Theme.textSmall
                        color: Theme.white
                    }
                }
                Icon {
                    name: "chevron-left"
                    size: Theme.icon
                    color: Theme.white
                }
            }
        }
    }
}
