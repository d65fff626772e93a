import QtQuick
import Tarnix.TeamsRealLife
import Tarnix.Ui

// Shows while a player's season is on its way; Back drops it.
Item {
    id: root

    required property LoadingIndicator loading

    Rectangle {
        Accessible.name: qsTr("Loading the season")
        anchors.centerIn: parent
        color: Theme.raised
        height: Theme.tile + Theme.large
        objectName: "seasonSpinner"
        radius: Theme.panelRadius
        visible: root.loading.shown
        width: height

        Spinner {
            anchors.centerIn: parent
        }
    }
}
