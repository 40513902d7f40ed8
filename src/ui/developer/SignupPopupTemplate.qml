import QtQuick
import QtQuick.Layouts
import Kickvale.Ui

Sheet {
    id: root

    required property SignupPopup popup

    title: "Sign up"
    onCloseClicked: root.popup.Close()

    TestInput {
        id: input

        Accessible.name: "Mobile number"
        onTextChanged: root.popup.ValidateMobileNumber(input.text)
    }

    Label {
        objectName: "error"
        Layout.fillWidth: true
        text: root.popup.errorText
        verbatim: true
        size: Theme.textSmall
        color: Theme.red
        centered: true
        wraps: true
    }

    GameButton {
        objectName: "submit"
        Layout.fillWidth: true
        enabled: root.popup.canSubmit
        text: "Submit"
        onClicked: root.popup.OnSubmitClicked()
    }
}
