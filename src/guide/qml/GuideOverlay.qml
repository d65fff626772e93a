import QtQuick
import Tarnix.Guide
import Tarnix.Shell
import Tarnix.Ui

// The guide's skill-group menu and its view of one entry, each over a backdrop of its own; built when first opened
// and kept, so that later openings only fill them.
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
    ViewLoader {
        anchors.fill: parent
        view: ({
                "source": Qt.resolvedUrl("SkillGroupMenu.qml"),
                "objects": {
                    "menu": overlay.menu,
                    "navigation": overlay.navigation
                }
            })
        visible: overlay.menu.shown
        wanted: overlay.menu.shown
    }
    Scrim {
        enabled: overlay.view.backdrop.catchesTaps
        opacity: overlay.view.backdrop.level
        visible: overlay.view.backdrop.shown
    }
    ViewLoader {
        anchors.fill: parent
        view: ({
                "source": Qt.resolvedUrl("FocusView.qml"),
                "objects": {
                    "view": overlay.view,
                    "navigation": overlay.navigation
                }
            })
        visible: overlay.view.shown
        wanted: overlay.view.shown
    }
}
