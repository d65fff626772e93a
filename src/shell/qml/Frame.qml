pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

// Everything in the window: the screens, the bar below them, and the overlays above.
Item {
    id: frame

    required property UXManager navigation
    required property ViewSlot bottomBar
    required property ViewSlot overlays
    required property AppSettings appSettings
    required property DisplaySettings displaySettings
    required property UIScale uiScale

    Binding {
        property: "dark"
        target: Theme
        value: frame.appSettings.theme === 1
    }
    Binding {
        property: "scale"
        target: Theme
        value: frame.uiScale.factor
    }
    Shortcut {
        autoRepeat: false
        sequences: ["Escape", "Back"]

        onActivated: frame.navigation.BackButton()
    }
    Item {
        readonly property var insets: frame.displaySettings.safeInsets

        height: (frame.height - insets[1] - insets[3]) / scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
        width: (frame.width - insets[0] - insets[2]) / scale
        x: insets[0]
        y: insets[1]

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillHeight: true
                Layout.fillWidth: true

                Repeater {
                    model: frame.navigation.screens

                    ScreenHost {
                    }
                }
            }
            Repeater {
                model: frame.bottomBar.views

                ViewLoader {
                    required property var modelData

                    Layout.fillWidth: true
                    view: modelData
                }
            }
        }
        Repeater {
            model: frame.overlays.views

            ViewLoader {
                required property var modelData

                anchors.fill: parent
                view: modelData
            }
        }
    }
}
