import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property LoadingPopup popup

    width: 260
    closable: false
    padding: Theme.marginLarge

    Spinner {
        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        text: root.popup.message
        bold: true
        centered: true
        wraps: true
    }
}
