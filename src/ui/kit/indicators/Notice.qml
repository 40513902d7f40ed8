import QtQuick
import Kickvale.Ui

// A quiet strip across a card or a sheet, for a countdown or a hint.
Chip {
    implicitHeight: wraps ? Math.max(40, textHeight + 2 * Theme.gap) : 40
    radius: Theme.radiusSmall
    tone: Theme.sand
    size: Theme.textBody
}
