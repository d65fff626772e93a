import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Ui

// A card's skills and the techniques that they open.
ColumnLayout {
    id: list

    required property PlayerPotentials card

    spacing: Theme.small

    component Section: ColumnLayout {
        id: section

        property alias title: heading.text
        property var texts: []

        spacing: Theme.small
        visible: texts.length > 0

        Caption {
            id: heading

            Layout.fillWidth: true
            Layout.topMargin: Theme.tiny
            visible: text !== ""
        }
        Tags {
            texts: section.texts
        }
    }

    Caption {
        text: qsTr("No skills")
        visible: list.card.profile.skills.length === 0
    }
    Section {
        objectName: "skills"
        texts: list.card.profile.skills
    }
    Section {
        objectName: "techniques"
        texts: list.card.profile.dribblingTechniques
        title: qsTr("Dribbling techniques")
    }
    Section {
        texts: list.card.profile.shootingTechniques
        title: qsTr("Shooting techniques")
    }
}
