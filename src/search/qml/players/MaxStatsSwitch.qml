import QtQuick
import Tarnix.PlayerScreens
import Tarnix.Ui

SwitchRow {
    required property SearchByMaxStatScript maxStats

    glyph: "trending_up"
    implicitHeight: maxStats.offered ? Theme.touch + Theme.tiny : 0
    objectName: "maxStatsSwitch"
    on: maxStats.on
    text: qsTr("Max stats")
    visible: maxStats.offered

    onSwitched: wanted => maxStats.SetOn(wanted)
}
