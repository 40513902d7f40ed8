import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// A footballer of the squad on the sell tab. One who starts or is listed already is greyed, and says why.
Rectangle {
    id: root

    required property int index
    required property playerHolder player
    required property string note
    required property bool isLocked
    required property bool canSell
    required property string rowTargetId
    required property string buttonTargetId

    signal sellClicked

    objectName: "player"
    implicitHeight: 64
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.creamEdge
    Accessible.name: player.name

    TutorialTarget { targetId: root.rowTargetId }

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
        opacity: root.canSell ? 1 : 0.6

        PlayerPortrait {
            size: 48
            radius: Theme.radiusSmall
            player: root.player
            locked: root.isLocked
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
            }
            RtlRow {
                spacing: Theme.gapSmall

                PositionSign {
                    player: root.player
                }
                Label {
                    objectName: "note"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.note
                    size: Theme.textTiny
                    color: root.isLocked ? Theme.inkMuted : Theme.orange
                }
            }
        }
        ColumnLayout {
            spacing: 0

            Label {
                objectName: "power"
                Layout.alignment: Qt.AlignHCenter
                text: root.player.power
                size: Theme.textLarge
                weight: Font.Black
                color: Theme.nightRaised
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "قدرت"
                size: Theme.textTiny
                color: Theme.inkMuted
            }
        }
        GameButton {
            objectName: "sell"
            visible: root.canSell
            compact: true
            text: "فروش"
            icon: "cash-plus"
            tone: Theme.amber
            onClicked: root.sellClicked()

            TutorialTarget { targetId: root.buttonTargetId }
        }
    }
}
