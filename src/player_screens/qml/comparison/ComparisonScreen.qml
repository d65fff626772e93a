pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.PlayerScreens
import Tarnix.Shell
import Tarnix.Ui

Item {
    id: page

    required property UXManager navigation
    required property PlayerComparisonMain comparison
    required property CardNames names
    required property AppSettings appSettings
    readonly property PlayerPotentials one: comparison.left
    readonly property PlayerPotentials two: comparison.right
    readonly property PlayerPotentials training: comparison.training

    Connections {
        function onOpening() {
            view.scrollToTop();
        }

        target: page.comparison
    }
    AppBar {
        id: bar

        title: qsTr("Compare")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()

        Chip {
            Layout.rightMargin: Theme.gap
            glyph: "groups"
            objectName: "teamPlaystyle"
            selected: page.comparison.tpsBoosted
            text: qsTr("Team playstyle %1").arg(page.comparison.tps)

            onClicked: page.comparison.ToggleTPSBoostForCompareScreen(!selected)
        }
    }
    ScrollColumn {
        id: view

        readonly property bool wide: Theme.columnsIn(columnWidth) > 1
        readonly property real cell: wide ? (columnWidth - Theme.gap) / 2 : columnWidth
        // On a phone on its side the cards would otherwise fill the height, and hide the table below them.
        readonly property real cardWidth: Math.min(cell * 0.28, 0.4 * height / Theme.cardAspect)

        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "comparisonView"
        widest: Theme.pageWidth

        // With room for two columns, the table stands beside the rest.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(table.y + table.height, details.y + details.height)

            ColumnLayout {
                id: top

                spacing: Theme.gap
                width: view.cell

                RowLayout {
                    spacing: 0

                    SideCard {
                        card: page.one
                        cardWidth: view.cardWidth
                        objectName: "left"
                        title: page.comparison.titles[0] ?? ""

                        onChosen: page.comparison.PlayerButton(0)
                    }
                    RadarChart {
                        Layout.fillWidth: true
                        opacity: page.appSettings.charts ? 1 : 0
                        secondValues: page.two.filled ? page.two.figures.radar : []
                        values: page.one.filled ? page.one.figures.radar : []
                    }
                    SideCard {
                        card: page.two
                        cardWidth: view.cardWidth
                        objectName: "right"
                        tint: Theme.secondSide
                        title: page.comparison.titles[1] ?? ""

                        onChosen: page.comparison.PlayerButton(1)
                    }
                }
                Label {
                    Layout.fillWidth: true
                    color: Theme.secondary
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "olderMissing"
                    size: Theme.smallSize
                    text: page.comparison.olderMissing
                    visible: text !== ""
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    spacing: Theme.tiny

                    Repeater {
                        model: 2

                        RowLayout {
                            id: controls

                            required property int index
                            readonly property PlayerPotentials side: index === 0 ? page.one : page.two
                            readonly property color tint: index === 0 ? Theme.accent : Theme.secondSide

                            Layout.preferredWidth: 1
                            layoutDirection: index === 0 ? Qt.LeftToRight : Qt.RightToLeft
                            objectName: index === 0 ? "leftControls" : "rightControls"
                            spacing: Theme.tiny

                            MaxLevelButton {
                                Layout.fillWidth: true
                                card: controls.side
                                fill: controls.tint
                            }
                            IconButton {
                                enabled: controls.side.filled
                                fill: page.training === controls.side ? Theme.line : Theme.panel
                                glyph: "tune"
                                objectName: "train"
                                text: qsTr("Training")
                                tint: controls.tint

                                onClicked: page.comparison.ToggleTraining(controls.index)
                            }
                        }
                    }
                }
                // Built the first time a side's training is folded out.
                LazyLoader {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    address: Qt.resolvedUrl("SideTraining.qml")
                    objectName: "sideTraining"
                    properties: ({
                            "comparison": page.comparison,
                            "names": page.names
                        })
                    visible: wanted
                    wanted: page.training !== null && page.training.filled
                }
                Message {
                    Layout.topMargin: Theme.large
                    text: qsTr("Tap an empty card, then press and hold a player and choose Compare.")
                    title: qsTr("Nobody to compare yet")
                    visible: !table.visible
                }
            }
            Panel {
                id: table

                readonly property var leftStats: page.one.figures.stats
                readonly property var rightStats: page.two.figures.stats
                readonly property var differences: page.comparison.differences
                readonly property var dimmed: page.training ? page.training.dimmed : []
                readonly property var abilityNames: page.names.abilities

                spacing: 0
                visible: page.one.filled || page.two.filled
                width: view.cell
                x: view.wide ? width + Theme.gap : 0
                y: view.wide ? 0 : top.height + Theme.gap
                height: visible ? implicitHeight : 0

                Repeater {
                    model: table.abilityNames.length

                    ComparisonRow {
                        required property int index

                        difference: table.differences[index]
                        dimmed: table.dimmed[index] ?? false
                        hasLeft: page.one.filled
                        hasRight: page.two.filled
                        leftValue: table.leftStats[index]
                        name: table.abilityNames[index]
                        objectName: "ability" + index
                        rightValue: table.rightStats[index]
                    }
                }
                Repeater {
                    model: 4

                    ComparisonRow {
                        required property int index

                        hasLeft: page.one.filled
                        hasRight: page.two.filled
                        leftBand: page.one.profile.traitBands[index]
                        leftValue: page.one.profile.traits[index]
                        name: page.names.traits[index]
                        rightBand: page.two.profile.traitBands[index]
                        rightValue: page.two.profile.traits[index]
                    }
                }
            }
            RowLayout {
                id: details

                height: visible ? implicitHeight : 0
                spacing: Theme.small
                visible: table.visible
                width: view.cell
                y: (view.wide ? top.height : table.y + table.height) + Theme.gap

                SideDetails {
                    card: page.one
                    names: page.names
                }
                SideDetails {
                    card: page.two
                    names: page.names
                    tint: Theme.secondSide
                }
            }
        }
    }
    Dialog {
        objectName: "replacePopup"
        open: page.comparison.replacePopup.open

        onDismissed: page.comparison.replacePopup.Hide()

        Message {
            glyph: "compare_arrows"
            title: qsTr("Replace which player?")
        }
        Button {
            Layout.fillWidth: true
            objectName: "replaceLeft"
            text: page.one.face.name

            onClicked: page.comparison.ReplacePlayerButton(0)
        }
        Button {
            Layout.fillWidth: true
            fill: Theme.secondSide
            objectName: "replaceRight"
            text: page.two.face.name

            onClicked: page.comparison.ReplacePlayerButton(1)
        }
        Button {
            Layout.fillWidth: true
            primary: false
            text: qsTr("Cancel")

            onClicked: page.comparison.replacePopup.Hide()
        }
    }
}
