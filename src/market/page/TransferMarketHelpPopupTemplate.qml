pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

Sheet {
    id: root

    required property TransferMarketHelpPopup popup

    title: "راهنمای بازار"
    fullHeight: true
    onCloseClicked: root.popup.Close()

    VerticalList {
        objectName: "sections"
        model: root.popup.sections
        spacing: Theme.gap

        delegate: RtlRow {
            id: section

            required property int index
            required property string title
            required property string body
            required property string icon

            objectName: "section" + index
            width: ListView.view.width
            spacing: Theme.gap

            Rectangle {
                objectName: "frame"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: Theme.nightRaised

                Icon {
                    anchors.centerIn: parent
                    name: section.icon
                    size: 24
                    color: Theme.amber
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: section.title
                    bold: true
                }
                Label {
                    objectName: "body"
                    Layout.fillWidth: true
                    text: section.body
                    wraps: true
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
            }
        }
    }
    RtlRow {
        spacing: Theme.gap

        GameButton {
            objectName: "tour"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.popup.hasTour
            text: "تور بازار"
            icon: "map-marker-path"
            tone: Theme.blue
            onClicked: root.popup.OnTourClicked()
        }
        GameButton {
            objectName: "okay"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "فهمیدم"
            onClicked: root.popup.Close()
        }
    }
}
