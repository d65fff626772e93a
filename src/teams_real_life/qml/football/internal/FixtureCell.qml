import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// One match: its league, both clubs with their goals, the local kick-off, and the viewed club's result.
Pressable {
    id: root

    required property var cell

    Accessible.name: root.cell.valid ? root.cell.homeTeam + " " + root.cell.homeScore + " – " + root.cell.awayScore + " " + root.cell.awayTeam : ""
    enabled: root.cell.valid
    fill: root.cell.valid ? Theme.panel : Theme.none
    objectName: "fixtureCell"
    opacity: root.cell.valid ? (root.cell.opens ? 1 : 0.85) : 0
    padding: Theme.gap
    radius: Theme.cardRadius

    contentItem: ColumnLayout {
        spacing: Theme.tiny

        RowLayout {
            spacing: Theme.small

            Caption {
                Layout.fillWidth: true
                objectName: "league"
                text: root.cell.league ?? ""
            }
            Rectangle {
                Accessible.name: root.cell.wld ? root.cell.wld : qsTr("No result")
                color: root.cell.wldColor ?? Theme.none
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
                    text: root.cell.wld ?? ""
                }
            }
        }
        Side {
            name: root.cell.homeTeam ?? ""
            objectName: "home"
            score: root.cell.homeScore ?? ""
            strong: root.cell.homeStrong ?? false
        }
        Side {
            name: root.cell.awayTeam ?? ""
            objectName: "away"
            score: root.cell.awayScore ?? ""
            strong: root.cell.awayStrong ?? false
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
                text: root.cell.date ?? ""
            }
            // Also for a match that opens nothing, so that a postponed 0 - 0 is not read as played.
            Caption {
                Layout.fillWidth: true
                color: root.cell.opens ? Theme.accent : Theme.secondary
                horizontalAlignment: Text.AlignRight
                objectName: "status"
                text: root.cell.status ?? ""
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
        Label {
            Layout.fillWidth: true
            objectName: "name"
            strong: parent.strong
            text: parent.name
        }
        Label {
            objectName: "score"
            size: Theme.sectionSize
            strong: parent.strong
            text: parent.score
        }
    }
}
