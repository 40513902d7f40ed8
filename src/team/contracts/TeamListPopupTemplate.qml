pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property TeamListPopup popup

    title: "انتخاب تیم"
    onCloseClicked: root.popup.Close()

    EmptyState {
        visible: list.count === 0
        icon: "shield-outline"
        text: "این لیگ هنوز تیمی نداره."
    }

    VerticalList {
        id: list

        model: root.popup.teams
        currentIndex: root.popup.firstFreeIndex // The current row always exists, so a tutorial can find it.

        delegate: Rectangle {
            id: row

            required property int index
            required property string teamId
            required property string name
            required property string logoUrl
            required property bool isOccupied
            required property string fee
            required property string feeIcon

            objectName: "team" + row.index
            width: ListView.view.width
            height: 66
            radius: Theme.radius
            color: row.isOccupied ? Theme.sand : Theme.white
            border.color: Theme.creamEdge

            RtlRow {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap

                Picture {
                    size: 48
                    url: row.logoUrl
                    placeholder: "blank-crest.svg"
                    failurePrefix: "Failed to load team logo image "
                }
                RtlColumn {
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: row.name
                        verbatim: true
                        size: Theme.textLarge
                        bold: true
                    }
                    Row {
                        layoutDirection: Qt.RightToLeft
                        spacing: Theme.gapSmall

                        Label {
                            height: fee.height
                            text: "هزینه:"
                            size: Theme.textSmall
                            color: Theme.inkMuted
                        }
                        CurrencyAmount {
                            id: fee

                            objectName: "fee"
                            text: row.fee
                            currency: row.feeIcon
                            size: Theme.textSmall
                        }
                    }
                }
                GameButton {
                    objectName: "openContract"
                    visible: !row.isOccupied
                    text: "قرارداد"
                    icon: "file-sign"
                    compact: true
                    Accessible.name: "قرارداد " + row.name
                    onClicked: root.popup.OpenContract(row.teamId)

                    TutorialTarget {
                        targetId: row.index === root.popup.firstFreeIndex ? TutorialIds.FirstFreeTeam : ""
                    }
                }
                Chip {
                    objectName: "occupiedSign"
                    visible: row.isOccupied
                    text: "مربی داره"
                    icon: "account-tie"
                    tone: Theme.neutral
                }
                InfoButton {
                    visible: row.isOccupied
                    size: Theme.icon
                    iconSize: Theme.icon
                    color: Theme.inkMuted
                    title: "این تیم مربی داره"
                    description: "یه مربی دیگه این فصل با این تیم قرارداد بسته. یکی از تیم‌های بدون مربی رو انتخاب کن."
                }
            }
        }
    }
}
