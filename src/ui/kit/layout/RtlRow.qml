import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// The first child is on the right.
RowLayout {
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
}
