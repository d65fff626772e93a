pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnix.Search
import Tarnix.Ui

// A name with its suggestions below it.
ColumnLayout {
    id: input

    required property NameField field
    property alias title: editor.placeholderText
    property alias glyph: editor.glyph

    spacing: 0

    TextField {
        id: editor

        Layout.fillWidth: true
        objectName: "editor"
        text: input.field.text

        onEditingFinished: input.field.HideSuggestions()
        onTextEdited: input.field.Edit(text)
    }
    Repeater {
        model: input.field.suggestions

        ListRow {
            required property string modelData

            leftPadding: Theme.touch
            objectName: "suggestion"
            text: modelData

            onClicked: input.field.Fill(modelData)
        }
    }
}
