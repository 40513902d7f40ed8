pragma ComponentBehavior: Bound
import QtQuick
import Kickvale.Ui

// The first tab is on the right. A tap only reports: the screen decides what `currentIndex` becomes.
Rectangle {
    id: root

    property var titles: []
    property int currentIndex: 0
    property bool dark: false

    signal activated(int index)

    implicitHeight: Theme.touchSize
    radius: Theme.radius
    color: dark ? Theme.glass : Theme.sand

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 3
        layoutDirection: Qt.RightToLeft

        Repeater {
            id: tabs

            model: root.titles

            Pressable {
                id: tab

                required property int index
                required property string modelData
                readonly property bool current: index === root.currentIndex

                objectName: "tab" + index
                width: row.width / Math.max(1, tabs.count)
                height: row.height
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: current
                onClicked: root.activated(index)

                ButtonFace {
                    anchors.fill: parent
                    visible: tab.current
                    radius: root.radius - 3
                    lip: 2
                }
                Label {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    text: tab.modelData
                    bold: true
                    centered: true
                    color: tab.current ? Theme.white : root.dark ? Theme.mist : Theme.inkMuted
                }
            }
        }
    }
}
