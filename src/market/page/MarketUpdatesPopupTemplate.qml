pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Market

Sheet {
    id: root

    required property MarketUpdatesPopup popup

    title: "در نبودت چه شد"
    onCloseClicked: root.popup.Close()

    VerticalList {
        objectName: "updates"
        model: root.popup.rows
        spacing: Theme.gapSmall

        delegate: Rectangle {
            id: row

            required property int index
            required property string text
            required property string icon
            required property color tone

            objectName: "update"
            width: ListView.view.width
            implicitHeight: Math.max(56, line.implicitHeight + 2 * Theme.gap)
            radius: Theme.radius
            color: Theme.cream
            border.color: Theme.creamEdge

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap

                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: row.tone

                    Icon {
                        anchors.centerIn: parent
                        name: row.icon
                        size: 20
                        color: Theme.white
                    }
                }
                Label {
                    id: line

                    objectName: "text"
                    Layout.fillWidth: true
                    text: row.text
                    wraps: true
                    maximumLineCount: 3
                    size: Theme.textSmall
                }
            }
        }
    }
    GameButton {
        objectName: "okay"
        Layout.fillWidth: true
        text: "باشه"
        onClicked: root.popup.Close()
    }
}
