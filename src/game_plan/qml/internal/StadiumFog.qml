import QtQuick

// The fog that the stadium's surfaces fade into with their distance before the camera.
QtObject {
    property color colour: "black"
    /// As `FogController.Mode`.
    property int mode: 0
    /// Metres before the camera.
    property real start: 0
    property real end: 1
    property bool shown: false
    /// What lies beyond the fog's end shows: its colour as the surfaces mix it, in light's linear measure.
    readonly property color dense: Qt.rgba(linear(colour.r), linear(colour.g), linear(colour.b), 1)

    function linear(value: real): real {
        return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4);
    }
}
