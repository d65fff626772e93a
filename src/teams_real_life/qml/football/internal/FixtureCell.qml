import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// One match: its league, both clubs with their goals, the local kick-off, and the viewed club's result.
Pressable {
    id: root

    required property int cellIndex
    required property bool valid
    required property string league
    required property string homeTeam
    required property string awayTeam
    required property string homeScore
    required property string awayScore
    required property bool homeStrong
    required property bool awayStrong
    required property string date
    required property string status
    required property string wld
    required property color wldColor
    required property bool opens

    Accessible.name: valid ? homeTeam + " " + homeScore + " – " + awayScore + " " + awayTeam : ""
    enabled: valid
    fill: valid ? Theme.panel : Theme.none
    objectName: "fixtureCell"
    opacity: valid ? (opens ? 1 : 0.85) : 0
    padding: Theme.gap
    radius: Theme.cardRadius

    contentItem: ColumnLayout {
        spacing: Theme.tiny

        RowLayout {
            spacing: Theme.small

            Caption {
                Layout.fillWidth: true
                objectName: "league"
                text: root.league
            }
            Rectangle {
                Accessible.name: root.wld !== "" ? root.wld : qsTr("No result")
                color: root.wldColor
                implicitHeight: Theme.icon
                implicitWidth: Theme.icon
                objectName: "marker"
                radius: Theme.badgeRadius

                Label {
                    anchors.centerIn: parent
                    color: Theme.ink
                    objectName: "wld"
                    size: Theme.smallSize
                    strong: true
                    text: root.wld
                }
            }
        }
        Side {
            name: root.homeTeam
            objectName: "home"
            score: root.homeScore
            strong: root.homeStrong
        }
        Side {
            name: root.awayTeam
            objectName: "away"
            score: root.awayScore
            strong: root.awayStrong
        }
        RowLayout {
            spacing: Theme.tiny

            Icon {
                color: Theme.secondary
                name: "schedule"
                size: Theme.smallIcon
            }
            // The kick-off keeps its room; a long status gives way.
            Caption {
                objectName: "date"
                text: root.date
            }
            // Also for a match that opens nothing, so that a postponed 0 - 0 is not read as played.
            Caption {
                Layout.fillWidth: true
                color: root.opens ? Theme.accent : Theme.secondary
                horizontalAlignment: Text.AlignRight
                objectName: "status"
                text: root.status
            }
        }
    }

    component Side: RowLayout {
        property string name
        property string score
        property bool strong

        spacing: Theme.small

        // The clubs' emblems are not loaded: a neutral crest stands for each.
        Rectangle {
            color: Theme.raised
            implicitHeight: Theme.icon + Theme.tiny
            implicitWidth: Theme.icon + Theme.tiny
            radius: width / 2

            Icon {
                anchors.centerIn: parent
                color: Theme.secondary
                name: "shield"
                size: Theme.smallIcon
            }
        }
        // A long name takes a second line, then a smaller size, before it is cut.
        FittedName {
            Layout.fillWidth: true
            objectName: "name"
            strong: parent.strong
            name: parent.name
        }
        Label {
            objectName: "score"
            size: Theme.sectionSize
            strong: parent.strong
            text: parent.score
        }
    }
}
