import QtQuick

// The store's own payment sheet, which it draws over whichever app asked for the purchase.
Rectangle {
    id: root

    required property string title
    required property string price
    property bool busy: false

    signal payClicked
    signal cancelClicked

    color: "#99000000"

    component StoreButton: Rectangle {
        id: button

        required property string label
        required property color tint
        required property color ink
        signal clicked

        Accessible.role: Accessible.Button
        Accessible.name: button.label
        width: 128
        height: 48
        radius: 4
        color: button.tint
        opacity: button.enabled ? 1 : 0.4

        Text {
            anchors.centerIn: parent
            text: button.label
            color: button.ink
            font.pixelSize: 16
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    Rectangle {
        objectName: "storeSheet"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: content.implicitHeight + 48
        color: "#ffffff"

        Column {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 12

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: "پرداخت امن"
                color: "#5f6368"
                font.pixelSize: 13
            }
            Text {
                objectName: "storeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: root.title
                color: "#202124"
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "storePrice"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: root.busy ? "در حال پرداخت" : root.price
                color: "#00796b"
                font.pixelSize: 18
            }
            Row {
                anchors.right: parent.right
                layoutDirection: Qt.RightToLeft
                spacing: 12

                StoreButton {
                    objectName: "storePay"
                    enabled: !root.busy
                    label: "پرداخت"
                    tint: "#00796b"
                    ink: "#ffffff"
                    onClicked: root.payClicked()
                }
                StoreButton {
                    objectName: "storeCancel"
                    enabled: !root.busy
                    label: "انصراف"
                    tint: "#eceff1"
                    ink: "#37474f"
                    onClicked: root.cancelClicked()
                }
            }
        }
    }
}
