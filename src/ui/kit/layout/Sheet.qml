import QtQuick
import Kickvale.Ui

// The body of a popup. Its children form a column; when they don't fit, the one with Layout.fillHeight gives way.
Item {
    id: root

    default property alias content: column.data
    property alias title: banner.text
    property alias titleVerbatim: banner.verbatim
    property bool closable: true
    property alias closeTargetId: closeTarget.targetId // For a tutorial that points at the close control.
    property bool fullHeight: false
    property real padding: 14
    property alias spacing: column.spacing

    readonly property real maximumHeight: parent ? parent.height - 2 * Theme.marginLarge : implicitHeight
    readonly property real closeHeight: root.closable ? closeControl.height : 0

    signal closeClicked

    anchors.centerIn: parent
    implicitWidth: Theme.canvasWidth - 2 * Theme.marginLarge
    implicitHeight: column.y + column.implicitHeight + padding + Theme.lip
    height: fullHeight ? maximumHeight : Math.min(implicitHeight, maximumHeight)
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // A tap on the sheet is no tap on the background behind it.
    MouseArea {
        anchors.fill: parent
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: Math.max(0, banner.height - radius)
    }
    Banner {
        id: banner

        width: root.width
        height: text !== "" || root.closable ? 52 : 0
        visible: height > 0
        size: Theme.textTitle
        tone: Theme.nightRaised
        highlight: Theme.nightBright
        padding: root.closable ? height : Theme.margin

        IconButton {
            id: closeControl

            objectName: "close"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.closable
            icon: "close-thick"
            iconSize: 18
            text: "بستن"
            tone: Theme.red
            onClicked: root.closeClicked()

            TutorialTarget { id: closeTarget }
        }
    }
    RtlColumn {
        id: column

        x: root.padding
        y: banner.height + root.padding
        width: root.width - 2 * root.padding
        height: root.height - y - root.padding - Theme.lip
        spacing: 10
    }
}
