import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

// A coach's avatar and name. A team without a coach shows nothing.
RtlRow {
    id: root

    required property coachView coach
    property alias color: name.color
    property real avatarSize: 18

    spacing: Theme.gapSmall

    Rectangle {
        Layout.preferredWidth: root.avatarSize
        Layout.preferredHeight: root.avatarSize
        visible: root.coach.hasCoach
        radius: width / 2
        color: Theme.sky

        Picture {
            anchors.fill: parent
            radius: parent.radius
            url: root.coach.avatarUrl
            placeholder: "blank-portrait.svg"
            failurePrefix: "Load avatar failed "
        }
    }

    Label {
        id: name

        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
        visible: text !== ""
        text: root.coach.name
        verbatim: true
        size: Theme.textSmall
        color: Theme.inkMuted
    }
}
