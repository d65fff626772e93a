import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

// Each language is named in its own words.
ColumnLayout {
    id: choice

    required property LocalizationController localization

    spacing: Theme.small

    ChoiceRow {
        objectName: "english"
        selected: !choice.localization.japanese
        text: "English"

        onClicked: choice.localization.SetLanguage(false)
    }
    ChoiceRow {
        objectName: "japanese"
        selected: choice.localization.japanese
        text: "日本語"

        onClicked: choice.localization.SetLanguage(true)
    }
}
