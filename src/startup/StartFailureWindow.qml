import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// Why the game can't start, for a player who never sees its standard error.
Window {
    id: root

    required property string reason

    title: "Kickvale"
    color: Theme.night
    width: Theme.canvasWidth
    height: Theme.canvasMinHeight
    visible: true

    GameCanvas {
        EmptyState {
            objectName: "startFailure"
            anchors.fill: parent
            dark: true
            icon: "folder-alert"
            text: "بازی نمی‌تواند پوشه‌ی داده‌هایش را به کار ببرد."

            Label {
                objectName: "reason"
                Layout.fillWidth: true
                text: root.reason
                verbatim: true
                centered: true
                wraps: true
                color: Theme.mist
                size: Theme.textSmall
            }
            GameButton {
                objectName: "quit"
                Accessible.name: text
                Layout.alignment: Qt.AlignHCenter
                text: "خروج"
                tone: Theme.red
                onClicked: Qt.quit()
            }
        }
    }
}
