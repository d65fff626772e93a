import QtQuick
import QtQuick.Layouts
import Tarnix.Ui

SwitchRow {
    Layout.fillWidth: true
    objectName: text
}
