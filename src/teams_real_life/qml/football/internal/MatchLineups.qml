pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.TeamsRealLife
import Tarnix.Ui

// Both clubs' formations in their shirt colours, from the goal outwards, with their substitutes.
ScrollColumn {
    id: view

    // A request runs: nothing is said to be missing yet.
    property bool loading: false
    required property LineupSideView home
    required property LineupSideView away
    required property string homeName
    required property string awayName

    objectName: "lineups"
    spacing: Theme.gap

    Connections {
        function onChanged() {
            view.contentY = 0;
        }

        target: view.home
    }
    Side {
        homeSide: true
        name: view.homeName
        objectName: "homeLineup"
        side: view.home
    }
    Side {
        homeSide: false
        name: view.awayName
        objectName: "awayLineup"
        side: view.away
    }
    Message {
        glyph: "groups"
        text: qsTr("The line-ups of this match are not known.")
        title: qsTr("No line-ups")
        visible: view.home.lines === 0 && view.away.lines === 0 && !view.loading
    }

    // One club: its lines of starters, centred, and its substitutes.
    component Side: Panel {
        id: half

        required property LineupSideView side
        required property string name
        required property bool homeSide
        // As many markers as the fullest line of a formation can hold.
        readonly property real markerWidth: Math.min(Theme.tile + Theme.large, (width - 2 * padding - 4 * Theme.tiny) / 5)
        // Room for a name on three lines where five markers to a line leave a long double-barrelled name no less.
        readonly property int nameLines: markerWidth < Theme.tile ? 3 : 2
        readonly property real lineHeight: Theme.chip + nameLines * (Theme.smallSize + Theme.tiny) + Theme.small

        Layout.fillWidth: true
        title: name + (side.formation !== "" ? " · " + side.formation : "")
        visible: side.lines > 0

        Item {
            Layout.fillWidth: true
            implicitHeight: half.side.lines * half.lineHeight

            Repeater {
                model: half.side.markers

                ColumnLayout {
                    id: marker

                    required property string name
                    required property string number
                    required property color numberColor
                    required property color shirtColor
                    required property int line
                    required property int slot
                    required property int lineSize
                    // The home side fills its lines from the right.
                    readonly property int place: half.homeSide ? lineSize - 1 - slot : slot

                    objectName: "marker"
                    spacing: Theme.stroke
                    width: half.markerWidth
                    x: (parent.width - lineSize * width - (lineSize - 1) * Theme.tiny) / 2 + place * (width + Theme.tiny)
                    y: line * half.lineHeight

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        border.color: Theme.line
                        border.width: Theme.hairline
                        color: marker.shirtColor
                        implicitHeight: Theme.chip
                        implicitWidth: Theme.chip
                        objectName: "shirt"
                        radius: width / 2

                        Label {
                            anchors.centerIn: parent
                            color: marker.numberColor
                            objectName: "number"
                            strong: true
                            text: marker.number
                        }
                    }
                    FittedName {
                        Layout.fillWidth: true
                        color: Theme.secondary
                        fullSize: Theme.smallSize
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: half.nameLines
                        objectName: "name"
                        name: marker.name
                    }
                }
            }
        }
        Label {
            Layout.topMargin: Theme.small
            strong: true
            text: qsTr("Subs")
            visible: half.side.substitutes !== ""
        }
        Caption {
            Layout.fillWidth: true
            objectName: "substitutes"
            text: half.side.substitutes
            wrapMode: Text.Wrap
        }
    }
}
