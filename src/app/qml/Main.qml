import QtQuick

Window {
    title: "Tarnix"
    minimumWidth: 320
    minimumHeight: 320
    visible: true
}
