import QtQuick
import Kickvale.Ui
import Kickvale.Account

// A sheet at its full height, shrunk whole where the screen is too small for it.
Sheet {
    id: root

    required property FittedPopup fitter

    height: implicitHeight
    anchors.verticalCenterOffset: -root.closeHeight / 2
    scale: parent ? root.fitter.FitScale(Qt.size(parent.width, parent.height), Qt.size(width, implicitHeight),
                                         root.closeHeight) : 1
    onCloseClicked: root.fitter.Close()
}
