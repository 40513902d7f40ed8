import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

RtlColumn {
    id: root

    signal playClicked

    objectName: "withoutTeamPanel"
    spacing: Theme.margin

    Card {
        Layout.fillWidth: true
        title: "فصل تازه"
        padding: Theme.marginLarge

        Art {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 216
            implicitHeight: 120
            source: Qt.resolvedUrl("new-season.svg")
        }
        Label {
            Layout.fillWidth: true
            text: "نیمکت منتظر توئه، مربی!"
            size: Theme.textTitle
            bold: true
            centered: true
        }
        Label {
            Layout.fillWidth: true
            text: "یه لیگ انتخاب کن، با تیم دلخواهت قرارداد ببند و برای قهرمانی بجنگ."
            centered: true
            wraps: true
            color: Theme.inkMuted
        }
    }

    GameButton {
        objectName: "play"
        Layout.fillWidth: true
        implicitHeight: 64
        text: "شروع"
        icon: "whistle"
        tone: Theme.amber
        textSize: 22
        onClicked: root.playClicked()

        TutorialTarget {
            targetId: TutorialIds.HomePlayButton
        }
    }
}
