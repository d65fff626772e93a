import QtQuick
import QtQuick.Layouts
import Tarnix.Platform
import Tarnix.Squad
import Tarnix.Ui

// The manager, the team playstyle, and the figures that follow every change of the squad.
ColumnLayout {
    id: figures

    required property SquadBuilder squad
    // The squad's totals; the manager's row stays without them.
    property bool totals: true

    spacing: Theme.small

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.small

        Pressable {
            id: managerButton

            // The face gives way only where it would leave the name too little room to be whole on its two lines. The
            // chip asks the row for the face and the whole name on one line, whether the face is shown or not, so that
            // a face once hidden comes back as soon as the row has room for it.
            readonly property bool faceShown: PitchFit.FitsBeside(managerName.whole, managerName.font, availableWidth, Theme.chip + Theme.small, 2)

            Layout.fillWidth: true
            Layout.minimumWidth: Theme.tile
            Layout.preferredWidth: Theme.chip + Theme.small + wholeName.implicitWidth + leftPadding + rightPadding
            fill: Theme.raised
            objectName: "manager"
            radius: Theme.cardRadius

            onClicked: figures.squad.ManagerButton()

            contentItem: RowLayout {
                spacing: Theme.small

                Rectangle {
                    color: Theme.panel
                    implicitHeight: Theme.chip
                    implicitWidth: Theme.chip
                    radius: width / 2
                    visible: managerButton.faceShown

                    Icon {
                        anchors.centerIn: parent
                        color: Theme.secondary
                        name: "person"
                        visible: !face.ready
                    }
                    WebPicture {
                        id: face

                        anchors.fill: parent
                        objectName: "managerFace"
                        radius: width / 2
                        source: figures.squad.managerFace
                    }
                }
                // Broken between its words only, as a Japanese name is at its middle dot, and on two lines at most; it
                // asks the row for the room of the whole name on one line, whatever its lines.
                Label {
                    id: managerName

                    readonly property string whole: figures.squad.hasManager ? figures.squad.managerName : qsTr("Select Manager...")

                    Layout.fillWidth: true
                    // The round face stands against the chip's rounded edge; a name alone keeps off its edges.
                    Layout.leftMargin: managerButton.faceShown ? 0 : Theme.small
                    Layout.preferredWidth: wholeName.implicitWidth
                    Layout.rightMargin: Layout.leftMargin
                    maximumLineCount: 2
                    objectName: "managerName"
                    strong: figures.squad.hasManager
                    text: PitchFit.NameLines(whole, font, width, 2)
                    color: figures.squad.hasManager ? Theme.text : Theme.secondary
                    wrapMode: Text.WordWrap
                }
                Label {
                    id: wholeName

                    font: managerName.font
                    text: managerName.whole
                    visible: false
                }
            }
        }
        // As wide as the playstyle's name, as long as the manager's name and the value keep their room; a name that
        // keeps to one line has the room of most names whole.
        DropDown {
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: Math.min(implicitWidth, Theme.tile * (text.includes(" ") ? 1.5 : 2.4))
            Layout.preferredWidth: implicitWidth
            current: figures.squad.tactic
            objectName: "tactic"
            options: figures.squad.tactics

            onChosen: index => figures.squad.tactic = index
        }
        // The value that rates the starters, under its name.
        ColumnLayout {
            Layout.maximumWidth: Theme.tile * 1.6
            Layout.minimumWidth: Math.min(valueCaption.implicitWidth, Theme.tile * 1.6)
            spacing: 0

            Caption {
                id: valueCaption

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                objectName: "teamPlaystyleCaption"
                text: qsTr("Playstyle value")
            }
            Label {
                Accessible.name: qsTr("Team playstyle value")
                Layout.fillWidth: true
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                objectName: "teamPlaystyle"
                size: Theme.sectionSize
                strong: true
                text: figures.squad.teamPlayStyle
            }
        }
    }
    // Whether the manager's playstyles count at 99 or at his own values, which changes every rating on the pitch.
    Caption {
        Layout.fillWidth: true
        objectName: "managerProficiency"
        text: figures.squad.managerProficiency
        visible: text !== ""
        wrapMode: Text.WordWrap
    }
    GridLayout {
        Layout.fillWidth: true
        columnSpacing: Theme.small
        columns: 3
        rowSpacing: Theme.tiny
        visible: figures.totals

        Fact {
            caption: qsTr("Strength")
            objectName: "strength"
            value: figures.squad.teamStrength

            Stars {
                count: figures.squad.stars
                objectName: "stars"
                size: Theme.gap
            }
        }
        Fact {
            caption: qsTr("Cost")
            objectName: "costPoints"
            value: figures.squad.playerCostText
        }
        Fact {
            caption: qsTr("Card value")
            objectName: "squadCost"
            value: figures.squad.squadCostText
        }
        Fact {
            caption: qsTr("Contract")
            objectName: "contract"
            value: figures.squad.contractCostText
        }
        Fact {
            caption: qsTr("Experience")
            objectName: "experience"
            value: figures.squad.experienceText
        }
    }

    component Fact: ColumnLayout {
        id: fact

        property string caption
        property string value
        default property alias extra: more.data

        // A figure with stars under it is taller than its row's others; their captions stay on one line all the same.
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        Caption {
            Layout.fillWidth: true
            text: fact.caption
        }
        Label {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.icon
            // A figure that has nothing to count yet shows a dash rather than a gap.
            color: fact.value === "" ? Theme.secondary : Theme.text
            objectName: "value"
            size: Theme.sectionSize
            strong: true
            text: fact.value === "" ? "–" : fact.value
        }
        Item {
            id: more

            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
    }
}
