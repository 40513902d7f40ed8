import QtQuick
import Kickvale.Ui

// Every text of the game. See RtlText for how numbers are laid out.
Glyphs {
    property string text
    property bool verbatim: false
    property int size: Theme.textBody
    property bool bold: false
    property int weight: bold ? Font.Bold : Font.Normal
    property bool centered: false
    property bool wraps: false

    glyphs: RtlText.Arrange(text, verbatim)
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignRight
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
}
