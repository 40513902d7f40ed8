pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property ChangeFormationAndArrangementPopup popup

    // The pitch needs all the room there is.
    width: Theme.canvasWidth - 2 * Theme.gap
    height: maximumHeight + 2 * Theme.margin
    padding: Theme.gap
    spacing: 6
    title: "چیدمان و ترکیب"
    closeTargetId: TutorialIds.FormationCloseBackground
    onCloseClicked: root.popup.Close()

    HorizontalList {
        objectName: "formations"
        implicitHeight: Theme.touchSize
        spacing: Theme.gapSmall
        model: root.popup.formations

        delegate: FormationOptionButton {
            required property string formationId

            objectName: formationId
            height: Theme.touchSize
            onClicked: isUnlocked ? root.popup.OnFormationSelected(formationId)
                                  : root.popup.OnLockedFormationSelected(formationId)
        }

        TutorialTarget { targetId: TutorialIds.FormationOptions }
    }
    FormationPitchView {
        objectName: "pitch"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.popup.pitch
        onPlayerClicked: row => root.popup.OnPitchPlayerClicked(row)

        TutorialTarget { targetId: TutorialIds.FormationPitch }
    }
    FormationBenchListView {
        objectName: "bench"
        Layout.fillWidth: true
        model: root.popup.bench
        onPlayerClicked: row => root.popup.OnBenchPlayerClicked(row)

        TutorialTarget { targetId: TutorialIds.FormationBench }
    }
    Notice {
        id: locked

        objectName: "lineupLocked"
        Layout.fillWidth: true
        implicitHeight: 28
        visible: text !== ""
        icon: "lock"
        text: root.popup.lineupLockedMessage
        tone: Theme.amber
        size: Theme.textSmall
    }
    FormationUnavailableWarning {
        Layout.fillWidth: true
        text: root.popup.unavailableWarning
        onReplaceClicked: root.popup.OnReplaceUnavailableClicked()
    }
    RtlRow {
        Layout.fillHeight: false

        FreeChangeNotice {
            countdown: root.popup.freeChange
            size: Theme.textSmall
        }
        Label {
            Layout.fillWidth: true
            visible: !root.popup.freeChange.isPaid
            opacity: locked.visible ? 0 : 1
            text: root.popup.hasSelection ? "حالا جای تازهٔ او را انتخاب کنید" : "برای جابه‌جایی، یک بازیکن را انتخاب کنید"
            size: Theme.textTiny
            centered: true
            wraps: true
            color: Theme.inkMuted
        }
        GameButton {
            objectName: "submit"
            implicitWidth: 150
            implicitHeight: 46
            enabled: root.popup.canSubmit
            text: price !== "" ? "ثبت" : "ثبت ترکیب"
            price: root.popup.submitCost
            currency: root.popup.freeChange.currency
            onClicked: root.popup.OnSubmitClicked()

            TutorialTarget { targetId: TutorialIds.FormationSubmit }
        }
    }
}
