pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Shop

// A LuckyWheelPopup: the disc of prize slots under a pointer at the top, the spin button, and the prize over them.
Sheet {
    id: root

    required property LuckyWheelPopup popup

    title: "گردونه شانس"
    onCloseClicked: root.popup.Close()

    Item {
        id: wheel

        Layout.fillWidth: true
        implicitHeight: width

        Rectangle {
            objectName: "rim"
            anchors.centerIn: parent
            width: wheel.width
            height: width
            radius: width / 2
            color: Theme.nightRaised
            border.color: Theme.gold
            border.width: 3

            Repeater {
                model: 16

                Rectangle {
                    required property int index

                    readonly property real angle: index * Math.PI / 8

                    x: wheel.width / 2 * (1 + 0.94 * Math.sin(angle)) - width / 2
                    y: wheel.width / 2 * (1 - 0.94 * Math.cos(angle)) - height / 2
                    width: 6
                    height: 6
                    radius: 3
                    color: index % 2 === 0 ? Theme.gold : Theme.white
                }
            }
        }
        LuckyWheelDisc {
            id: disc

            objectName: "disc"
            anchors.centerIn: parent
            width: wheel.width * 0.86
            height: width
            textureSize.width: Math.ceil(width * Theme.pixelScale)
            textureSize.height: Math.ceil(height * Theme.pixelScale)
            fills: root.popup.segmentFills
            rim: Theme.amber
            rotation: root.popup.wheelRotation

            Repeater {
                model: root.popup.slotLabels

                Item {
                    id: slot

                    required property int index
                    required property string number
                    required property string unit
                    required property color textColor
                    required property double angle
                    required property double numberX
                    required property double numberY
                    required property double unitX
                    required property double unitY

                    anchors.fill: parent

                    Label {
                        objectName: "slotNumber" + slot.index
                        x: disc.width * slot.numberX - width / 2
                        y: disc.width * slot.numberY - height / 2
                        rotation: slot.angle
                        text: slot.number
                        size: Math.round(disc.width * root.popup.numberFontRatio)
                        bold: true
                        color: slot.textColor
                    }
                    Label {
                        objectName: "slotUnit" + slot.index
                        x: disc.width * slot.unitX - width / 2
                        y: disc.width * slot.unitY - height / 2
                        rotation: slot.angle
                        text: slot.unit
                        size: Math.round(disc.width * root.popup.unitFontRatio)
                        bold: true
                        color: slot.textColor
                    }
                }
            }
        }
        Rectangle {
            objectName: "hub"
            anchors.centerIn: parent
            width: wheel.width * 0.16
            height: width
            radius: width / 2
            color: Theme.amber
            border.color: Theme.white
            border.width: 3

            Icon {
                anchors.centerIn: parent
                name: "star"
                size: parent.width * 0.55
                color: Theme.white
            }
        }
        Icon {
            objectName: "pointer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -Theme.gap
            name: "map-marker"
            size: wheel.width * 0.16
            color: Theme.red
        }
        Rectangle {
            objectName: "loading"
            anchors.fill: parent
            visible: root.popup.isLoading
            radius: width / 2
            color: Theme.scrim

            Spinner {
                anchors.centerIn: parent
            }
        }
    }
    Label {
        objectName: "subLabel"
        Layout.fillWidth: true
        text: root.popup.subText
        centered: true
        color: Theme.inkMuted
    }
    GameButton {
        objectName: "spin"
        Layout.fillWidth: true
        enabled: root.popup.canPressSpin
        text: root.popup.spinButtonText
        icon: "rotate-right"
        tone: Theme.amber
        onClicked: root.popup.OnSpinClicked()
    }

    Item {
        objectName: "result"
        parent: root
        anchors.fill: parent
        anchors.topMargin: 52 // Below the title band, whose close control stays within reach.
        anchors.bottomMargin: Theme.lip
        visible: root.popup.isResultShown
        clip: true // The band above is square at its foot.

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: -radius
            radius: Theme.radius
            color: Theme.scrim
        }
        // The prize lies over the wheel: a tap on it is no tap on what lies below.
        MouseArea {
            anchors.fill: parent
        }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.marginLarge
            padding: Theme.marginLarge
            spacing: Theme.margin

            Label {
                objectName: "resultTitle"
                Layout.fillWidth: true
                text: root.popup.resultTitle
                centered: true
                size: Theme.textHuge
                bold: true
                color: Theme.green
            }
            Art {
                objectName: "currency"
                Layout.alignment: Qt.AlignHCenter
                source: root.popup.resultCurrency
                size: Theme.iconHuge * 1.5
            }
            RtlRow {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Label {
                    objectName: "resultAmount"
                    text: root.popup.resultAmount
                    size: Theme.textGiant
                    bold: true
                }
                Label {
                    objectName: "resultUnit"
                    Layout.alignment: Qt.AlignBottom
                    Layout.bottomMargin: Theme.gap
                    text: root.popup.resultUnit
                    size: Theme.textTitle
                    color: Theme.inkMuted
                }
            }
            GameButton {
                objectName: "claim"
                Layout.fillWidth: true
                text: "دریافت"
                icon: "check-bold"
                onClicked: root.popup.OnResultClaimClicked()
            }
        }
    }
}
