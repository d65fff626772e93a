pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Ui

ColumnLayout {
    id: list

    required property ManagerResults results
    required property SearchManagerDatabase form

    spacing: 0

    Connections {
        function onPageChanged() {
            view.scrollToTop();
        }

        target: list.results
    }
    ScrollColumn {
        id: view

        Layout.fillHeight: true
        Layout.fillWidth: true
        spacing: Theme.tiny
        widest: Theme.pageWidth

        RowLayout {
            visible: list.results.resultsCount > 0

            Overline {
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.chip
                color: Theme.secondary
                objectName: "summary"
                text: (list.results.defensive ? qsTr("Defensive") : qsTr("Attacking")) + " · " + list.results.resultsCount
            }
            Chip {
                Accessible.description: list.form.ascending ? qsTr("Lowest first") : qsTr("Highest first")
                glyph: list.form.ascending ? "arrow_upward" : "arrow_downward"
                objectName: "direction"
                selected: true
                text: qsTr("Adaptability")
                visible: list.results.sortable

                onClicked: list.results.ReverseOrder()
            }
        }
        Grid {
            id: grid

            Layout.fillWidth: true
            columns: Theme.columnsIn(view.columnWidth)
            spacing: Theme.small

            Repeater {
                model: list.results.rows

                ManagerDBResultObject {
                    required property int index
                    required property var modelData

                    manager: modelData
                    width: (view.columnWidth + grid.spacing) / grid.columns - grid.spacing

                    onLongPress: list.results.ShowContextMenu(index)
                    onShortPress: list.results.SearchManagerId(index)
                }
            }
        }
        Message {
            Layout.topMargin: Theme.tile
            glyph: "person_search"
            objectName: "empty"
            text: qsTr("Start a new search to find some.")
            title: qsTr("No managers")
            visible: list.results.resultsCount === 0
        }
    }
    PageButtons {
        Layout.fillWidth: true
        count: list.results.pageCount
        current: list.results.page
        visible: count > 1

        onChosen: page => list.results.NextPage(page)
    }
}
