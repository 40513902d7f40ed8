import QtQuick
import QtQuick.Layouts

// The first child is on the right.
RowLayout {
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
}
