import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The message of an alert or a question, which scrolls when it is too long for its sheet.
ScrollColumn {
    property alias text: message.text
    property alias verbatim: message.verbatim

    Layout.fillWidth: true
    Layout.fillHeight: true
    padding: Theme.gap

    Label {
        id: message

        objectName: "message"
        Layout.fillWidth: true
        size: Theme.textLarge
        centered: true
        wraps: true
    }
}
