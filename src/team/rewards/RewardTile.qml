import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The amount of one currency that was earned; hidden without one.
Rectangle {
    id: root

    property alias text: amount.text
    property alias verbatim: amount.verbatim
    property alias currency: amount.currency

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 60
    visible: text !== ""
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.amber
    border.width: 2

    CurrencyAmount {
        id: amount

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Theme.gap)
        size: Theme.textTitle
    }
}
