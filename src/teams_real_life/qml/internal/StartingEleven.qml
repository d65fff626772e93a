pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.TeamsRealLife
import Tarnix.Ui

// The club's eleven on its own half, each on the place of his slot in the club's formation.
PitchMap {
    id: map

    required property TeamFocusedScreen team
    readonly property real tileWidth: Math.min(Theme.tile, width / 5.2)

    // A player with a position of two lines, the tallest there is, known before any player is drawn.
    readonly property real tallest: twoLines.implicitHeight + Theme.chip + nameLine.implicitHeight + 2 * Theme.stroke

    // The least height at which no name covers the player behind, such as the keeper.
    function heightApart(lowest: real): real {
        const places = [];
        for (const place of team.elevenPlaces)
            places.push(Qt.point(place.x, 1 - place.y));
        return PitchFit.FieldHeight(places, width, inset, Qt.size(tileWidth, tallest), lowest, 2 * lowest);
    }

    objectName: "pitch"

    Label {
        id: twoLines

        lineHeight: 0.85
        size: Theme.tinySize
        strong: true
        text: "M\nM"
        visible: false
    }
    Label {
        id: nameLine

        lineHeight: 0.9
        size: Theme.tinySize
        strong: true
        // Japanese script draws taller lines; a long name takes two.
        text: "Mあ\nMあ"
        visible: false
    }
    Repeater {
        model: map.team.eleven

        PitchPlayer {
            required property int index
            required property point place

            function within(start: real, size: real, room: real): real {
                return Math.max(0, Math.min(room - size, start - size / 2));
            }

            width: map.tileWidth
            x: within(map.inset + place.x * (map.width - 2 * map.inset), width, map.width)
            y: within(map.inset + (1 - place.y) * (map.height - 2 * map.inset), height, map.height)

            onLongPress: map.team.ShowContextMenu(TeamFocusedScreen.Starters, index)
            onShortPress: map.team.SearchPlayerId(TeamFocusedScreen.Starters, index)
        }
    }
}
