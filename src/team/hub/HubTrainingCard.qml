import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Pressable {
    id: root

    required property TeamManagementTrainingView view

    objectName: "training"
    implicitHeight: card.implicitHeight
    pressScaleFactor: 0.98
    Accessible.name: "تمرین"
    onClicked: root.view.OnOpenTrainingPopupClicked()

    TutorialTarget { targetId: TutorialIds.TeamHubTrainingButton }

    Card {
        id: card

        anchors.fill: parent

        RtlRow {
            Label {
                Layout.fillWidth: true
                text: "تمرین"
                bold: true
            }
            Label {
                text: "زمین تمرین ‹"
                size: Theme.textSmall
                bold: true
                color: Theme.blue
            }
        }
        RtlRow {
            spacing: 6

            Repeater {
                model: root.view.slotViews

                HubTrainingSlot {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
