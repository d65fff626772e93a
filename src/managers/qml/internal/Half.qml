import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

// One of the equally wide columns of a screen.
ColumnLayout {
    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.gap
}
