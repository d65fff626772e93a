pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// One of the club's lists of players, with a line of its own while it is empty.
Panel {
    id: section

    required property TeamFocusedScreen team
    required property RecordRows players
    required property int list
    required property string empty

    spacing: Theme.tiny

    Caption {
        Layout.fillWidth: true
        objectName: "empty"
        text: section.empty
        visible: section.players.count === 0
    }
    Repeater {
        model: section.players

        TeamPlayerRow {
            required property int index

            Layout.fillWidth: true

            onLongPress: section.team.ShowContextMenu(section.list, index)
            onShortPress: section.team.SearchPlayerId(section.list, index)
        }
    }
}
