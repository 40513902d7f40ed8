import QtQuick
import QtQuick.Layouts

// A child that doesn't fill the width keeps to the right.
ColumnLayout {
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
}
