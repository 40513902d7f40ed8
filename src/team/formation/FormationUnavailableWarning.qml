import QtQuick
import Kickvale.Ui

// Says which starter cannot play, beside a button that takes him off. It is built only while there is one: the editor
// opens often, and seldom with one.
Loader {
    id: root

    property string text

    signal replaceClicked

    visible: active
    active: text !== ""
    // qmllint disable unqualified
    sourceComponent: Rectangle {
        objectName: "unavailableWarning"
        implicitHeight: Theme.touchSize
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.red, 0.14)

        Label {
            anchors.fill: parent
            anchors.leftMargin: replace.x + replace.width + Theme.gap
            anchors.rightMargin: Theme.gap
            text: root.text
            size: Theme.textTiny
            bold: true
            wraps: true
            color: Theme.shadowOf(Theme.red)
        }
        GameButton {
            id: replace

            objectName: "replace"
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            text: "تعویض"
            icon: "swap-horizontal"
            tone: Theme.red
            compact: true
            onClicked: root.replaceClicked()
        }
    }
    // qmllint enable unqualified
}
