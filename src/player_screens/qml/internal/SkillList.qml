pragma ComponentBehavior: Bound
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

    // Each technique opens its entry of the controls guide.
    component Techniques: ColumnLayout {
        id: techniques

        property alias title: caption.text
        property var texts: []
        property bool shooting: false

        spacing: 0
        visible: texts.length > 0

        Caption {
            id: caption

            Layout.fillWidth: true
            Layout.topMargin: Theme.tiny
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.tiny

            Repeater {
                model: techniques.texts

                Chip {
                    required property int index
                    required property string modelData

                    glyph: "sports_esports"
                    text: modelData

                    onClicked: list.card.ShowTechnique(techniques.shooting, index)
                }
            }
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
    Techniques {
        objectName: "techniques"
        texts: list.card.profile.dribblingTechniques
        title: qsTr("Dribbling techniques")
    }
    Techniques {
        objectName: "shootingTechniques"
        shooting: true
        texts: list.card.profile.shootingTechniques
        title: qsTr("Shooting techniques")
    }
}
