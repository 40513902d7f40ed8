import QtQuick
import Kickvale.Ui

Pressable {
    id: root

    required property MenuManager menu
    required property int pageIndex
    property alias text: caption.text
    property alias icon: symbol.name
    property alias badgeId: dot.badgeId
    readonly property bool isActive: root.menu.highlightedIndex === root.pageIndex

    x: root.pageIndex * root.width
    width: parent.width / root.menu.pageCount
    height: parent.height
    pressScaleFactor: 1
    Accessible.role: Accessible.PageTab
    Accessible.name: root.text
    Accessible.selected: root.isActive
    onClicked: root.menu.OnMenuButtonClick(root.pageIndex)

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -6
        anchors.bottomMargin: -radius
        radius: Theme.radiusLarge
        opacity: root.isActive ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.highlightOf(Theme.green) }
            GradientStop { position: 1; color: Theme.shadowOf(Theme.green) }
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.smooth }
        }
    }

    Icon {
        id: symbol

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.isActive ? 7 : 10
        size: 28
        color: root.isActive ? Theme.white : Theme.mist

        NotificationDot {
            id: dot

            objectName: "badge"
            x: -Theme.gapSmall
        }
    }

    Label {
        id: caption

        anchors.top: symbol.bottom
        width: root.width
        size: Theme.textSmall
        bold: true
        centered: true
        color: symbol.color
    }
}
