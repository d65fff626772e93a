import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Shell
import Tarnix.Ui

// The form or, after a search that found someone, the list.
ColumnLayout {
    id: page

    required property UXManager navigation
    required property SearchManagerDatabase form
    required property ManagerResults results

    spacing: 0

    AppBar {
        Layout.fillWidth: true
        title: qsTr("Managers")

        onLeadingClicked: page.navigation.BackButton()

        IconButton {
            glyph: "restart_alt"
            objectName: "defaults"
            text: qsTr("Defaults")
            visible: !page.results.shown

            onClicked: page.form.DefaultsButton()
        }
        Button {
            Layout.leftMargin: Theme.tiny
            Layout.rightMargin: Theme.gap
            objectName: "search"
            text: qsTr("Search")
            visible: !page.results.shown

            onClicked: {
                // Ends the typing of a bound, so that it counts.
                page.forceActiveFocus();
                page.results.StringBuilder();
            }
        }
        Chip {
            Layout.rightMargin: Theme.gap
            glyph: "tune"
            objectName: "newSearch"
            text: qsTr("New Search")
            visible: page.results.shown

            onClicked: page.results.ShowManagerSearchPanel()
        }
    }
    ManagerForm {
        Layout.fillHeight: true
        Layout.fillWidth: true
        enabled: visible
        form: page.form
        objectName: "form"
        visible: !page.results.shown

        onNameEntered: page.results.ManagerOrTeamNameSearch()
    }
    ManagerList {
        form: page.form
        objectName: "results"
        results: page.results
        visible: page.results.shown
    }
}
