pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team
import Kickvale.Market

Sheet {
    id: root

    required property SellSheetPopup popup
    readonly property real centeredTop: parent ? (parent.height - height) / 2 : 0

    // The tab's toasts (an offer turned down, then a sale) may still show at the top as the sheet opens. Where the
    // centred sheet would reach up among two of them, it sits as low as it can.
    anchors.verticalCenterOffset: centeredTop < Theme.toastEdge + 2 * (Theme.touchSize + Theme.gap)
                                  ? Math.max(0, centeredTop - Theme.marginLarge) : 0
    title: "فروش بازیکن"
    onCloseClicked: root.popup.Close()

    RtlRow {
        spacing: Theme.margin

        PlayerPortrait {
            size: 64
            radius: Theme.radiusSmall
            player: root.popup.player
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.popup.player.name
                verbatim: true
                size: Theme.textLarge
                bold: true
            }
            RtlRow {
                spacing: Theme.gap

                PositionSign {
                    player: root.popup.player
                }
                Label {
                    objectName: "power"
                    text: root.popup.power
                    bold: true
                    color: Theme.nightRaised
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: price.implicitHeight

        ColumnLayout {
            id: price

            width: parent.width
            spacing: 10
            opacity: root.popup.isLoading ? 0 : 1

            Notice {
                objectName: "suggestion"
                Layout.fillWidth: true
                text: root.popup.suggestion
                icon: "lightbulb-on-outline"
                size: Theme.textSmall
            }
            RtlRow {
                spacing: Theme.gap

                IconButton {
                    objectName: "plus"
                    icon: "plus-thick"
                    text: "قیمت بیشتر"
                    tone: Theme.blue
                    size: Theme.touchSize
                    enabled: root.popup.canRaise
                    onClicked: root.popup.Raise()
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Theme.touchSize
                    radius: Theme.radiusSmall
                    color: Theme.white
                    border.color: Theme.creamEdge

                    CurrencyAmount {
                        objectName: "ask"
                        anchors.centerIn: parent
                        text: root.popup.ask
                        currency: "cash"
                        size: Theme.textTitle
                        color: Theme.ink
                    }
                }
                IconButton {
                    objectName: "minus"
                    icon: "minus-thick"
                    text: "قیمت کمتر"
                    tone: Theme.blue
                    size: Theme.touchSize
                    enabled: root.popup.canLower
                    onClicked: root.popup.Lower()
                }
            }
            RtlColumn {
                spacing: 2

                TutorialTarget { targetId: TutorialIds.MarketSellFee }

                Label {
                    objectName: "fee"
                    Layout.fillWidth: true
                    text: root.popup.feePreview
                    size: Theme.textSmall
                    color: Theme.inkMuted
                }
                Label {
                    objectName: "net"
                    Layout.fillWidth: true
                    text: root.popup.net
                    bold: true
                    color: Theme.green
                }
            }
            Label {
                text: "مدت آگهی"
                size: Theme.textSmall
                bold: true
            }
            RtlRow {
                spacing: Theme.gap

                Repeater {
                    model: root.popup.durations

                    Tile {
                        id: duration

                        required property int hours
                        required property string label
                        required property bool isSelected

                        objectName: "duration" + hours
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: Theme.touchSize
                        selected: isSelected
                        Accessible.name: label
                        onClicked: root.popup.SelectDuration(hours)

                        Label {
                            anchors.centerIn: parent
                            text: duration.label
                            bold: duration.isSelected
                            color: duration.isSelected ? Theme.green : Theme.ink
                        }
                    }
                }
            }
        }
        Spinner {
            objectName: "loading"
            anchors.centerIn: parent
            visible: root.popup.isLoading
        }
    }
    GameButton {
        objectName: "list"
        Layout.fillWidth: true
        text: "ثبت در بازار"
        icon: "storefront-outline"
        enabled: root.popup.canList
        onClicked: root.popup.OnListClicked()
    }
}
