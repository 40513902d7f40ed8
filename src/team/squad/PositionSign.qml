import QtQuick
import Kickvale.Ui
import Kickvale.Team

// A footballer's position code, on the colour of his line.
Chip {
    required property playerHolder player

    visible: text !== ""
    text: player.position
    verbatim: true
    tone: player.positionColor.valid ? player.positionColor : Theme.neutral
    textColor: Theme.white
    size: Theme.textMicro
    padding: Theme.gapSmall
    radius: 5
}
