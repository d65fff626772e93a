pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Squad
import Tarnix.Ui

// The automatic builder's settings: an overall range with its presets, or a wished team strength.
Dialog {
    id: window

    required property AutoSquadBuilder builder
    // Where the window is wide enough, the two ways to build stand beside what both of them heed, so that a tablet
    // shows every setting at once.
    readonly property bool besides: width >= 2 * (Theme.column + padding + Theme.margin) + Theme.large

    objectName: "autoBuild"
    open: builder.windowOpen
    widest: besides ? 2 * Theme.column + Theme.large : Theme.column

    onDismissed: builder.CloseAutoSquadBuilderPanel()

    Label {
        Layout.fillWidth: true
        size: Theme.titleSize
        strong: true
        text: qsTr("Build automatically")
    }
    GridLayout {
        Layout.fillWidth: true
        columnSpacing: Theme.large
        columns: window.besides ? 2 : 1
        rowSpacing: window.spacing

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.column
            spacing: window.spacing

            Overline {
                text: qsTr("Overall %1 to %2").arg(window.builder.minOverall).arg(window.builder.maxOverall)
            }
            RangeSlider {
                Layout.fillWidth: true
                from: window.builder.lowestOverall
                high: window.builder.maxOverall
                low: window.builder.minOverall
                objectName: "overallRange"
                to: window.builder.highestOverall

                onAsked: (low, high) => window.builder.SetRange(low, high)
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.tiny

                Repeater {
                    model: [
                        {key: "black", name: qsTr("Black"), run: () => window.builder.BlackBallFormSquad()},
                        {key: "gold", name: qsTr("Gold"), run: () => window.builder.GoldBallFormSquad()},
                        {key: "silver", name: qsTr("Silver"), run: () => window.builder.SilverBallFormSquad()},
                        {key: "bronze", name: qsTr("Bronze"), run: () => window.builder.BronzeBallFormSquad()},
                        {key: "white", name: qsTr("White"), run: () => window.builder.WhiteBallFormSquad()}
                    ]

                    Chip {
                        required property var modelData

                        objectName: modelData.key
                        text: modelData.name

                        onClicked: modelData.run()
                    }
                }
            }
            Button {
                Layout.fillWidth: true
                objectName: "buildRange"
                text: qsTr("Build in this range")

                onClicked: window.builder.BuildSquadButtonSquad()
            }
            Overline {
                Layout.topMargin: Theme.small
                text: qsTr("Team strength %1 · overall %2").arg(window.builder.strength).arg(window.builder.targetOverallLevel)
            }
            Slider {
                Layout.fillWidth: true
                from: window.builder.lowestStrength
                objectName: "strengthSlider"
                shown: window.builder.strength
                stepSize: 10
                to: window.builder.highestStrength

                onAsked: value => window.builder.GetTargetOverallRatingForTeamStrength(value)
            }
            Row {
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: window.builder.starStrengths

                    IconButton {
                        required property int index
                        required property int modelData

                        glyph: index < window.builder.strengthStars ? "star" : "star_border"
                        objectName: "star" + (index + 1)
                        text: qsTr("%n stars", "", index + 1)
                        tint: index < window.builder.strengthStars ? Theme.star : Theme.secondary

                        onClicked: window.builder.GetTargetOverallRatingForTeamStrength(modelData)
                    }
                }
            }
            Button {
                Layout.fillWidth: true
                objectName: "buildStrength"
                text: qsTr("Build for this strength")

                onClicked: window.builder.TestAutoSquad()
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.column
            spacing: window.spacing

            Overline {
                Layout.topMargin: window.besides ? 0 : Theme.small
                text: qsTr("Lowest condition")
            }
            Segmented {
                Layout.fillWidth: true
                current: window.builder.condition
                objectName: "condition"
                options: ["E", "D", "C", "B", "A"]

                onChosen: index => window.builder.condition = index
            }
            Overline {
                Layout.topMargin: Theme.small
                text: qsTr("Budget in GP per game")
            }
            TextField {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                objectName: "budget"
                placeholderText: qsTr("Budget in GP per game")
                text: window.builder.budget

                onTextEdited: window.builder.budget = text
            }
            SwitchRow {
                Layout.fillWidth: true
                objectName: "benchSwitch"
                on: window.builder.bench
                text: qsTr("Fill the bench too")

                onSwitched: wanted => window.builder.bench = wanted
            }
            SwitchRow {
                Layout.fillWidth: true
                objectName: "myPlayersSwitch"
                on: window.builder.myPlayers
                text: qsTr("From My Team")

                onSwitched: wanted => window.builder.myPlayers = wanted
            }
        }
    }
}
