pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// The home screen's search field with its suggestions below it.
ColumnLayout {
    id: home

    required property AutoCompleteManager autoComplete

    spacing: Theme.small

    TextField {
        Layout.fillWidth: true
        glyph: "search"
        inputMethodHints: Qt.ImhNoPredictiveText
        objectName: "homeSearch"
        placeholderText: qsTr("Search by name")
        text: home.autoComplete.text

        onAccepted: home.autoComplete.Submit()
        onTextEdited: home.autoComplete.AutoCompleteSort(text)
    }
    Panel {
        objectName: "suggestions"
        padding: Theme.tiny
        spacing: 0
        visible: rows.count > 0

        Repeater {
            id: rows

            model: home.autoComplete.rows

            ListRow {
                id: row

                required property int index
                required property var modelData

                glyph: ["person", "sports", "shield"][modelData.kind]
                implicitHeight: Theme.touch + Theme.tiny
                objectName: "suggestion"
                rightPadding: 0
                text: modelData.name

                onClicked: home.autoComplete.Choose(index)

                IconButton {
                    glyph: "style"
                    objectName: "cards"
                    text: qsTr("Cards")
                    tint: Theme.secondary
                    visible: row.modelData.offersCards

                    onClicked: home.autoComplete.OSAPlayerNameSearch(row.index)
                }
            }
        }
    }
}
