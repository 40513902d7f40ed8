import QtQuick

// What Label and Icon draw with. Text's own `text` goes by another name here, so that Label can declare its own
// and still be a single item.
Text {
    id: root

    property alias glyphs: root.text

    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    font.hintingPreference: Font.PreferNoHinting
}
