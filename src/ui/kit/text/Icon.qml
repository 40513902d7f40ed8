import QtQuick
import Kickvale.Ui

Glyphs {
    property string name
    property int size: Theme.icon

    glyphs: Fonts.IconGlyph(name)
    color: Theme.white
    font.family: Fonts.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
}
