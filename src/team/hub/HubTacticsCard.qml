import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Card {
    id: root

    required property TeamManagementTacticsView view

    TutorialTarget { targetId: TutorialIds.TeamHubTactics }

    Label {
        Layout.fillWidth: true
        text: "تاکتیک تیم"
        bold: true
    }
    GridLayout {
        columns: 2
        layoutDirection: Qt.RightToLeft
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        HubSettingTile {
            objectName: "formation"
            icon: "soccer-field"
            caption: "چیدمان"
            value: root.view.formation
            onClicked: root.view.OpenFormationPopup()

            TutorialTarget { targetId: TutorialIds.TeamHubFormationButton }
        }
        HubSettingTile {
            objectName: "tactics"
            icon: "strategy"
            caption: "تاکتیک"
            value: root.view.tactics
            onClicked: root.view.OnTacticsClicked()
        }
        HubSettingTile {
            objectName: "playstyle"
            icon: "run-fast"
            caption: "سبک بازی"
            value: root.view.playstyle
            onClicked: root.view.OnPlaystyleClicked()
        }
        HubSettingTile {
            objectName: "tackling"
            icon: "shoe-cleat"
            caption: "نوع تکل"
            value: root.view.tackling
            onClicked: root.view.OnTacklingClicked()
        }
    }
}
