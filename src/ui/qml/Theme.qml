pragma Singleton
import QtQuick

// Every colour, size and duration of the interface.
QtObject {
    // Set by the user's settings.
    property bool dark: false
    property real scale: 1

    readonly property color background: dark ? "#0B0F17" : "#0A1122"
    readonly property color panel: dark ? "#121824" : "#111B31"
    readonly property color raised: dark ? "#1B2333" : "#1A2743"
    readonly property color line: dark ? "#2A3447" : "#29395B"
    readonly property color text: "#F2F5FA"
    readonly property color secondary: "#93A0B8"
    readonly property color accent: "#C6F24E"
    readonly property color accentSoft: Qt.alpha(accent, 0.14)
    readonly property color secondSide: "#5AB0FF"
    readonly property color ink: "#0B0F17"
    readonly property color scrim: "#B3000000"
    readonly property color shade: "#99000000"
    readonly property color hover: "#0FFFFFFF"
    readonly property color pressed: "#24FFFFFF"
    readonly property color none: "transparent"
    readonly property color star: "#FFD54A"
    readonly property color featured: "#6440D6"
    readonly property color worse: "#FF6B6B"
    readonly property color better: "#7BE06A"
    readonly property color pitch: "#123A2E"
    readonly property color pitchLine: "#2EFFFFFF"
    // A league table's club highlighted: its row and its texts, and the texts of every other club's row beside it.
    readonly property color chosenRow: "#00FF00"
    readonly property color chosenRowText: "#000000"
    readonly property color otherRowText: "#FFFFFF"

    // By stat band and by condition code, lowest first.
    readonly property var bands: ["#FF6B6B", "#FF9F45", "#FFD54A", "#7BE06A", "#38E1D0"]
    readonly property var conditions: bands
    // By position group: goalkeeper, defence, midfield, attack, none.
    readonly property var positions: ["#F5B83D", "#5A9BFF", "#4CC97F", "#F5627A", "#FFFFFF"]
    // By overall band of the rankings: black, gold, silver, bronze, white; and the text on each.
    readonly property var balls: ["#262A33", "#E3B84A", "#667186", "#8F5630", "#E4E8F0"]
    readonly property var ballTexts: [text, ink, text, text, ink]
    // By proficiency: none, partial, full.
    readonly property var proficiencies: [raised, "#1F6444", "#4CC97F"]
    // By card theme: hidden, standard, featured, trending, icon, epic.
    readonly property var cards: ["#3A3F4B", "#34466B", "#2464C4", "#6440D6", "#A87A1C", "#0E7D61"]

    readonly property string family: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int displaySize: 28
    readonly property int titleSize: 20
    readonly property int sectionSize: 16
    readonly property int bodySize: 14
    readonly property int smallSize: 12
    readonly property int tinySize: 10
    // The least, for a name in a row of many that has no more room.
    readonly property int leastSize: 8

    readonly property int hairline: 1
    readonly property int stroke: 2
    readonly property int tiny: 4
    readonly property int small: 8
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int large: 24
    readonly property int badgeRadius: 6
    readonly property int cardRadius: 12
    readonly property int panelRadius: 16

    readonly property int icon: 24
    readonly property int smallIcon: 18
    readonly property int heroIcon: 48
    readonly property int chip: 36
    readonly property int touch: 44
    readonly property int row: 56
    readonly property int tile: 72
    readonly property int bar: 6
    // The width of a card in a list, and any card's height in widths.
    readonly property int smallCard: 112
    readonly property real cardAspect: 1.4
    // A banner's width in heights.
    readonly property real bannerAspect: 2
    // The narrowest a column of content gets, and the widest a single one grows.
    readonly property int column: 320
    readonly property int readingWidth: 560
    readonly property int pageWidth: 1160

    readonly property real dimmed: 0.35
    readonly property int quick: 120
    readonly property int slide: 200
    readonly property int fade: 1000
    readonly property int longPress: 500
    readonly property int pageTurn: 4000

    // How many columns of content fit into a width.
    function columnsIn(width: real): int {
        return Math.max(1, Math.floor((width + gap) / (column + gap)));
    }
}
