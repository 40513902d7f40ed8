import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Item {
    id: root

    required property TeamManagementPage page

    anchors.fill: parent

    ScrollColumn {
        objectName: "hasTeam"
        anchors.fill: parent
        visible: root.page.panel === TeamManagementPage.HasTeam
        padding: Theme.margin
        spacing: 6

        HubHeaderCard {
            Layout.fillWidth: true
            header: root.page.header
        }
        HubTacticsCard {
            Layout.fillWidth: true
            view: root.page.tactics
        }
        HubSquadCard {
            Layout.fillWidth: true
            page: root.page
        }
        HubTrainingCard {
            Layout.fillWidth: true
            view: root.page.training
        }
        HubClinicCard {
            Layout.fillWidth: true
            view: root.page.clinic
        }
    }
    EmptyState {
        objectName: "withoutTeam"
        anchors.fill: parent
        visible: root.page.panel === TeamManagementPage.WithoutTeam
        dark: true
        icon: "clipboard-account"
        text: "هنوز مربی هیچ تیمی نیستید.\nبا یک باشگاه قرارداد ببندید."

        GameButton {
            objectName: "play"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 180
            text: "شروع"
            icon: "whistle"
            tone: Theme.amber
            onClicked: root.page.OnPlayButtonClicked()
        }
    }
    ErrorState {
        anchors.fill: parent
        visible: root.page.panel === TeamManagementPage.LoadFailed
        dark: true
        onRetryClicked: root.page.Refresh()
    }
}
