import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

Panel {
    id: side

    required property PlayerPotentials card
    required property CardNames names
    property color tint: Theme.accent

    opacity: card.filled ? 1 : 0
    padding: Theme.small

    Label {
        Layout.fillWidth: true
        color: side.tint
        strong: true
        text: side.card.face.name
    }
    Caption {
        Layout.fillWidth: true
        text: `${side.card.profile.playingStyle}\n${side.card.profile.body}\n${side.card.profile.foot}`
        wrapMode: Text.Wrap
    }
    PositionMap {
        Layout.fillWidth: true
        marked: side.card.figures.position
        names: side.names.positions
        overalls: side.card.figures.overalls
        proficiencies: side.card.profile.proficiencies
    }
    InspireMarks {
        card: side.card
        names: side.names
    }
    SkillList {
        card: side.card
    }
}
