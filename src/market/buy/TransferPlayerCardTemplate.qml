import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team
import Kickvale.Market

// A TransferPlayerCard. Its host answers the buttons. The parts of a preview are built only for one.
Item {
    id: root

    required property string listingId
    required property playerHolder player
    required property string age
    required property string price
    required property string previousPrice
    required property color priceColor
    required property bool isCoin
    required property bool isSpecial
    required property string ribbon
    required property string highestOffer
    required property string minimumOffer
    required property string deadline
    required property string marketStatus
    required property string endingSoon
    required property bool canOffer
    required property bool canBuy
    required property bool isPreview
    required property bool showsView
    required property string instantBuyText
    required property bool isFlashing
    required property MarketOfferVisibility visibility
    property bool isTutorialCard: false

    signal offerClicked
    signal instantBuyClicked
    signal viewClicked

    objectName: "card"
    implicitHeight: content.y + content.implicitHeight + Theme.margin + Theme.lip
    Accessible.name: player.name

    TutorialTarget {
        targetId: root.isTutorialCard ? TutorialIds.MarketFirstCard : ""
    }
    Binding {
        target: root.visibility
        property: "item"
        value: root
        when: root.visibility !== null
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.creamShade

        Rectangle {
            width: parent.width
            height: parent.height - Theme.lip
            radius: parent.radius
            color: root.isFlashing ? Theme.gold : root.isSpecial ? Theme.sand : Theme.cream
            border.color: root.isSpecial ? Theme.amber : "transparent"
            border.width: 2

            Behavior on color {
                ColorAnimation { duration: Theme.smooth }
            }
        }
    }
    Chip {
        id: ribbon

        objectName: "ribbon"
        x: Theme.margin
        y: -height / 3
        visible: root.ribbon !== ""
        text: root.ribbon
        icon: "star"
        tone: Theme.red
    }
    ColumnLayout {
        id: content

        x: Theme.margin
        y: Theme.margin + (ribbon.visible ? ribbon.y + ribbon.height : 0)
        width: root.width - 2 * Theme.margin
        spacing: Theme.gapSmall

        RtlRow {
            spacing: Theme.gap

            PlayerPortrait {
                size: 64
                player: root.player
                radius: Theme.radiusSmall
                failurePrefix: "Failed to load market player image "
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "name"
                    Layout.fillWidth: true
                    text: root.player.name
                    verbatim: true
                    bold: true
                    size: Theme.textLarge
                }
                // Where a long price leaves the name too little room, the age goes below the chips.
                Flow {
                    Layout.fillWidth: true
                    layoutDirection: Qt.RightToLeft
                    spacing: Theme.gapSmall

                    Chip {
                        id: position

                        objectName: "position"
                        text: root.player.position
                        tone: root.player.positionColor.valid ? root.player.positionColor : Theme.neutral
                        textColor: Theme.white
                    }
                    Chip {
                        objectName: "power"
                        text: "قدرت " + root.player.power
                        tone: Theme.nightRaised
                    }
                    Label {
                        objectName: "age"
                        height: position.height
                        verticalAlignment: Text.AlignVCenter
                        text: root.age
                        size: Theme.textSmall
                        color: Theme.inkMuted
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 0

                Label {
                    objectName: "previousPrice"
                    Layout.alignment: Qt.AlignLeft
                    visible: root.previousPrice !== ""
                    text: root.previousPrice
                    size: Theme.textSmall
                    color: Theme.inkMuted
                    font.strikeout: true
                }
                CurrencyAmount {
                    objectName: "price"
                    Layout.alignment: Qt.AlignLeft
                    text: root.price
                    currency: root.isCoin ? "coin" : "cash"
                    size: Theme.textLarge
                    color: root.priceColor
                }
            }
        }
        Label {
            objectName: "highestOffer"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.highestOffer
            size: Theme.textSmall
        }
        RtlRow {
            visible: root.minimumOffer !== "" || root.deadline !== ""

            Label {
                objectName: "minimumOffer"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.minimumOffer
                size: Theme.textSmall
                color: Theme.inkMuted
            }
            Label {
                objectName: "deadline"
                visible: text !== ""
                text: root.deadline
                size: Theme.textSmall
                bold: true
                color: Theme.red
            }
        }
        Loader {
            Layout.fillWidth: true
            active: root.isPreview
            visible: active
            // qmllint disable unqualified
            sourceComponent: Notice {
                objectName: "status"
                visible: text !== ""
                text: root.endingSoon !== "" ? root.endingSoon : root.marketStatus
                tone: root.endingSoon !== "" ? Theme.red : Theme.sand
                textColor: root.endingSoon !== "" ? Theme.white : Theme.inkWarm
                icon: "timer-outline"
                size: Theme.textSmall
                implicitHeight: 30
            }
            // qmllint enable unqualified
        }
        RtlRow {
            Layout.topMargin: Theme.gapSmall
            spacing: Theme.gap

            GameButton {
                objectName: "offer"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: root.canOffer
                enabled: root.canBuy
                compact: true
                text: "پیشنهاد بده"
                icon: "gavel"
                tone: Theme.blue
                onClicked: root.offerClicked()

                TutorialTarget {
                    targetId: root.isTutorialCard ? TutorialIds.MarketFirstCardOfferButton : ""
                }
            }
            Loader {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 36
                active: root.showsView
                visible: active
                // qmllint disable unqualified
                sourceComponent: GameButton {
                    objectName: "view"
                    enabled: root.canBuy
                    compact: true
                    text: "نمایش در بازار"
                    tone: Theme.blue
                    onClicked: root.viewClicked()
                }
                // qmllint enable unqualified
            }
            GameButton {
                objectName: "instantBuy"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: root.canBuy
                compact: true
                text: root.instantBuyText
                icon: "lightning-bolt"
                onClicked: root.instantBuyClicked()

                TutorialTarget {
                    targetId: root.isTutorialCard ? TutorialIds.MarketFirstCardInstantBuyButton : ""
                }
            }
        }
    }
}
