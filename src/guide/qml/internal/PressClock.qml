import QtQuick
import Tarnix.Guide

// The time within a clip of presses while its player plays it, and which press holds a control at that time.
QtObject {
    id: clock

    required property AnimationPlayer player
    property bool shown: true
    property real time: 0
    // Read once a clip, not on every frame of it: each read builds the list anew.
    readonly property var presses: player.presses
    readonly property NumberAnimation motion: NumberAnimation {
        duration: Math.max(1, clock.player.length)
        from: 0
        loops: Animation.Infinite
        property: "time"
        running: clock.player.playing && clock.shown
        target: clock
        to: clock.player.length
    }
    readonly property Connections rewinds: Connections {
        function onRewound() {
            clock.time = 0;
            if (clock.motion.running)
                clock.motion.restart();
        }

        target: clock.player
    }

    // The press of `control` under way, or null.
    function pressOf(control: int): var {
        const presses = clock.presses;
        for (let i = 0; i < presses.length; ++i) {
            const press = presses[i];
            if (press.control === control && time >= press.start && time < press.start + press.duration)
                return press;
        }
        return null;
    }
}
