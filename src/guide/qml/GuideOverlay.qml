import QtQuick
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// The guide's skill-group menu and its view of one entry, each over a backdrop of its own; built when first opened.
Item {
    id: overlay

    required property FocusedScreen view
    required property AdditionalMenuScript menu
    required property UXManager navigation

    Scrim {
        enabled: overlay.menu.backdrop.catchesTaps
        opacity: overlay.menu.backdrop.level
        visible: overlay.menu.backdrop.shown
    }
    Loader {
        active: overlay.menu.shown
        anchors.fill: parent

        sourceComponent: SkillGroupMenu {
            menu: overlay.menu
            navigation: overlay.navigation
        }
    }
    Scrim {
        enabled: overlay.view.backdrop.catchesTaps
        opacity: overlay.view.backdrop.level
        visible: overlay.view.backdrop.shown
    }
    Loader {
        active: overlay.view.shown
        anchors.fill: parent

        sourceComponent: FocusView {
            navigation: overlay.navigation
            view: overlay.view
        }
    }
}
