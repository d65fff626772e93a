import QtQuick
import QtQuick.Layouts
import Tarnix.Managers
import Tarnix.Search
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
            glyph: "search"
            objectName: "newSearch"
            text: qsTr("New Search")
            visible: page.results.shown

            onClicked: page.results.ShowManagerSearchPanel()
        }
    }
    ManagerForm {
        id: fields

        Layout.fillHeight: true
        Layout.fillWidth: true
        enabled: visible
        form: page.form
        objectName: "form"
        visible: !page.results.shown

        onNameEntered: page.results.ManagerOrTeamNameSearch()
    }
    // The same foot as the other search forms.
    FormButtons {
        Layout.maximumWidth: fields.columnWidth
        visible: !page.results.shown

        onDefaultsWanted: page.form.DefaultsButton()
        onSearchWanted: page.results.StringBuilder()
    }
    ManagerList {
        form: page.form
        objectName: "results"
        results: page.results
        visible: page.results.shown
    }
}
