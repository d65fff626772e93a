import QtQuick
import Tarnix.PlayerScreens
import Tarnix.Ui

Segmented {
    required property SearchByMaxStatScript maxStats

    current: maxStats.on ? 1 : 0
    implicitWidth: 2 * Theme.row + Theme.small
    names: ["level1", "max"]
    objectName: "statsLevel"
    options: [qsTr("Lvl 1"), qsTr("Max")]
}
