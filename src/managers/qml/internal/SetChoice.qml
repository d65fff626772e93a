import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// Chooses between a manager's attacking formation and his defensive one.
Segmented {
    property bool defensive: false

    signal switched(bool defensive)

    Layout.fillWidth: true
    current: defensive ? 1 : 0
    names: ["attacking", "defensive"]
    objectName: "set"
    options: [qsTr("Attacking"), qsTr("Defensive")]

    onChosen: index => switched(index === 1)
}
