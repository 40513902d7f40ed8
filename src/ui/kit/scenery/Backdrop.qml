import QtQuick
import Kickvale.Ui

// The night-blue ground of a page.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.nightBright }
        GradientStop { position: 0.12; color: Theme.nightRaised }
        GradientStop { position: 1; color: Theme.night }
    }
}
