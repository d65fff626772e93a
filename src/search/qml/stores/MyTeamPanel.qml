import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// The sort options of My Team.
SidePanel {
    id: side

    required property MyClubController myClub

    fromRight: true
    open: myClub.panel.open

    onAsked: wanted => myClub.panel.SetOpen(wanted)

    AppBar {
        id: bar

        leadingGlyph: "close"
        leadingName: qsTr("Close")
        title: qsTr("Sort options")
        width: parent.width

        onLeadingClicked: side.myClub.HideMyTeamPanel()
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "myTeamPanel"

        Overline {
            text: qsTr("Sort by")
        }
        DropDown {
            Layout.fillWidth: true
            current: side.myClub.sortOrder
            objectName: "sortOrder"
            options: side.myClub.sortKeyNames

            onChosen: index => side.myClub.SetSortOrder(index)
        }
        Overline {
            Layout.topMargin: Theme.gap
            text: qsTr("Lowest condition")
        }
        Segmented {
            Layout.fillWidth: true
            current: side.myClub.lowestCondition
            options: Array.from(Theme.conditions, (colour, code) => PlayerDisplay.PlayerCondition(code))

            onChosen: index => side.myClub.SetLowestCondition(index)
        }
    }
}
