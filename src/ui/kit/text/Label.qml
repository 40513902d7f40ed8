import QtQuick
import Kickvale.Ui

// Every text of the game. See RtlText for how numbers are laid out. A label is built often: what it can, it passes
// straight to the font, without a binding of its own.
Glyphs {
    id: root

    property string text
    property bool verbatim: false
    property alias size: root.font.pixelSize
    property alias bold: root.font.bold
    property alias weight: root.font.weight
    property bool centered: false
    property bool wraps: false

    // No label of the canvas is longer than its longer side, nor shows more lines than it may. The room is counted
    // at the size of the smallest common text, not at the label's own: a binding on its font would arrange the text
    // again, and a label is built often.
    glyphs: RtlText.Arrange(text, verbatim, (wraps ? maximumLineCount : 1) * Theme.canvasMaxHeight
                            / Math.min(Theme.textTiny, minimumPixelSize))
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignRight
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
}
