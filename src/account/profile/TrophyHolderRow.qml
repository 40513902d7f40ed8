import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// One league whose cup the coach has won, and how many times.
Rectangle {
    id: row

    required property string name
    required property string cupUrl
    required property string countText

    implicitHeight: 52
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.creamEdge

    RtlRow {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Picture {
            objectName: "trophyImage"
            size: 36
            url: row.cupUrl
            placeholder: "blank-crest.svg"
            failurePrefix: "Failed to load trophy image "
        }
        Label {
            objectName: "trophyName"
            Layout.fillWidth: true
            text: row.name
            verbatim: true
            bold: true
        }
        Chip {
            objectName: "trophyCount"
            text: row.countText
            tone: Theme.amber
        }
    }
}
