import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// The filters that the player search and the finder share.
ColumnLayout {
    id: menus

    required property CardFilters form
    required property Flickable view

    spacing: Theme.small

    FilterMenu {
        count: menus.form.attributes.narrowed
        glyph: "straighten"
        objectName: "attributes"
        text: qsTr("Attributes")
        view: menus.view

        RangeRows {
            group: menus.form.attributes
        }
    }
    FilterMenu {
        count: menus.form.skills.chosen.length
        glyph: "bolt"
        objectName: "skills"
        text: qsTr("Skills")
        view: menus.view

        ToggleChips {
            group: menus.form.skills
        }
    }
    FilterMenu {
        count: menus.form.otherPositions.chosen.length
        glyph: "grid_view"
        objectName: "positions"
        text: qsTr("Other positions")
        view: menus.view

        PositionPitch {
            group: menus.form.otherPositions
        }
    }
    FilterMenu {
        count: menus.form.playingStyles.chosen.length
        glyph: "directions_run"
        text: qsTr("Playing styles")
        view: menus.view

        ToggleChips {
            group: menus.form.playingStyles
        }
    }
    Panel {
        NameInput {
            field: menus.form.team
            glyph: "shield"
            objectName: "team"
            title: qsTr("Team")
        }
        NameInput {
            field: menus.form.league
            glyph: "emoji_events"
            title: qsTr("League")
        }
        NameInput {
            field: menus.form.nationality
            glyph: "flag"
            objectName: "nationality"
            title: qsTr("Nationality")
        }
    }
    Panel {
        title: qsTr("Cards")

        ToggleChips {
            group: menus.form.categories
        }
    }
}
