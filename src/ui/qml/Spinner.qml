import QtQuick
import Tarnix.Ui

Icon {
    id: spinner

    color: Theme.accent
    name: "sports_soccer"
    size: Theme.heroIcon

    NumberAnimation on rotation {
        duration: 1800
        from: 0
        loops: Animation.Infinite
        running: spinner.visible
        to: 360
    }
}
