import QtQuick
import Tarnix.Shell
import Tarnix.Squad
import Tarnix.Ui

// The tactics view on a screen of its own, for the squad screen's tactics button.
Rectangle {
    id: page

    required property UXManager navigation
    required property TacticsManager tactics
    required property OppositionManager opposition

    color: Theme.background

    TacticsView {
        anchors.fill: parent
        opposition: page.opposition
        tactics: page.tactics
    }
    AppBar {
        title: qsTr("Tactics")
        width: parent.width

        onLeadingClicked: page.navigation.BackButton()
    }
}
