pragma ComponentBehavior: Bound
import QtQuick
import Tarnix.Search
import Tarnix.Ui

// The row of buttons that narrows My Team to one position.
ListView {
    id: list

    required property MyClubController myClub

    boundsBehavior: Flickable.StopAtBounds
    implicitHeight: Theme.touch
    leftMargin: Theme.margin
    model: [qsTr("All"), ...myClub.positionNames]
    objectName: "myTeamPositions"
    orientation: ListView.Horizontal
    rightMargin: Theme.margin
    spacing: Theme.small

    delegate: Chip {
        id: chip

        required property int index
        required property string modelData

        selected: list.myClub.position === index - 1
        text: modelData

        onClicked: list.myClub.SetPosition(index - 1)

        SelectionPulse {
            parent: chip.background
            radius: chip.radius
            visible: chip.selected && chip.index > 0
        }
    }
}
