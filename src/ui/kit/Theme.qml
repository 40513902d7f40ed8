pragma Singleton
import QtQuick
import Kickvale.Ui

QtObject {
    readonly property color night: "#0b1a29"
    readonly property color nightRaised: "#16324c"
    readonly property color nightBright: "#224a70"
    readonly property color cream: "#fbf6e9"
    readonly property color creamEdge: "#e2d7bd"
    readonly property color creamShade: "#cdbf98"
    readonly property color sand: "#efe6cd"
    readonly property color white: "#ffffff"
    readonly property color scrim: "#b8050d16"
    readonly property color glass: "#14ffffff" // A panel on a dark page.
    readonly property color shade: "#2e000000" // An inset on a coloured face.

    // Tones: what buttons, chips and bars take as `tone`.
    readonly property color green: "#5e9e22"
    readonly property color amber: "#f2b01e"
    readonly property color blue: "#2b7fd0"
    readonly property color red: "#e03b3b"
    readonly property color orange: "#e08a1b"
    readonly property color neutral: "#586f86"
    readonly property color silver: "#bcc6cf"
    readonly property color bronze: "#d9772e"
    readonly property color disabled: "#98a0a6"

    // Accents that stay readable on night blue, and the tint of a chosen tile.
    readonly property color lime: "#9be15d"
    readonly property color gold: "#ffd04d"
    readonly property color sky: "#4aa5f0"
    readonly property color coral: "#ff8a65"
    readonly property color mint: "#eefbe4"
    readonly property color ownMessage: "#d9f2ff" // The coach's own bubbles in the chat, and their quotes.
    readonly property color ownMessageQuote: "#bfe2f4"
    readonly property color live: "#e04a4a"
    readonly property color grass: "#4a9f36"
    readonly property color grassDark: "#419230"
    readonly property color chalk: "#cfe8c6"

    // The two sides in the match viewer.
    readonly property color homeSide: gold
    readonly property color awaySide: "#7cc8ff"

    readonly property color ink: "#2b2a26"
    readonly property color inkMuted: "#7d7259"
    readonly property color inkWarm: "#4a3a12" // On amber and sand.
    readonly property color mist: "#93a9bf" // Muted text on night blue.

    readonly property int canvasWidth: 384
    readonly property int canvasMinHeight: 680
    readonly property int canvasMaxHeight: 860
    readonly property int gapSmall: 4
    readonly property int gap: 8
    readonly property int margin: 12
    readonly property int marginLarge: 20
    readonly property int radiusSmall: 10
    readonly property int radius: 14
    readonly property int radiusLarge: 18
    readonly property int lip: 4 // The darker edge below cards and buttons.
    readonly property int touchSize: 44
    readonly property int toastEdge: 76 // Toasts keep this far from the top and bottom, clear of the header and tabs.

    readonly property string fontFamily: Fonts.textFamily
    readonly property int textMicro: 9 // On a footballer's card.
    readonly property int textTiny: 11
    readonly property int textSmall: 12
    readonly property int textBody: 14
    readonly property int textLarge: 16
    readonly property int textTitle: 19
    readonly property int textHuge: 28
    readonly property int textGiant: 44

    readonly property int iconSmall: 16
    readonly property int icon: 24
    readonly property int iconLarge: 32
    readonly property int iconHuge: 56

    // Milliseconds.
    readonly property int quick: 100
    readonly property int smooth: 200

    // Window pixels to the point, before the screen's own ratio. The GameCanvas keeps it up to date.
    property real pixelScale: 1

    function highlightOf(tone: color): color {
        return Qt.tint(Qt.lighter(tone, 1.19), "#10ffffc0");
    }

    function shadowOf(tone: color): color {
        return Qt.darker(tone, 1.42);
    }

    function textOn(tone: color): color {
        return 0.3 * tone.r + 0.59 * tone.g + 0.11 * tone.b > 0.68 ? inkWarm : white;
    }
}
