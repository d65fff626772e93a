import QtQuick
import Tarnix.PlayerScreens
import Tarnix.Ui

SwitchRow {
    required property SearchByMaxStatScript maxStats

    glyph: "trending_up"
    objectName: "maxStatsSwitch"
    on: maxStats.on
    text: qsTr("Max stats")

    onSwitched: wanted => maxStats.SetOn(wanted)
}
