import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

// A child that doesn't fill the width keeps to the right.
ColumnLayout {
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
}
