import QtQuick
import Tarnix.Shell

MenuPage {
    id: page

    required property LocalizationController localization

    title: qsTr("Language")

    LanguageChoice {
        localization: page.localization
    }
}
