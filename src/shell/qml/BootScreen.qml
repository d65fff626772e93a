import QtQuick
import QtQuick.Layouts
import Tarnix.Shell
import Tarnix.Ui

Rectangle {
    property alias progress: boot.loadProgress

    color: Theme.background

    BootSceneController {
        id: boot

    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.margin
        width: Theme.column / 2

        Spinner {
            Layout.alignment: Qt.AlignHCenter
        }
        Meter {
            Layout.fillWidth: true
            value: boot.fraction
        }
        Caption {
            Layout.alignment: Qt.AlignHCenter
            text: boot.progressText
        }
    }
}
