import QtQuick
import Tarnix.Guide

// The time within a clip of presses while its player plays it, and which press holds a control at that time.
QtObject {
    id: clock

    objectName: "pressClock"

    required property AnimationPlayer player
    property bool shown: true
    property real time: 0
    // Read once a clip, not on every frame of it: each read builds the list anew.
    readonly property var presses: player.presses
    // The indexes in `presses` of those under way at `time`, in order. It is replaced only when one starts or ends,
    // so that the drawn controls, which follow it, are drawn anew then rather than on every frame of the clip.
    property var held: []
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

    onPressesChanged: clock.held = clock.player.HeldAt(clock.time)
    onTimeChanged: {
        const now = clock.player.HeldAt(clock.time);
        const before = clock.held;
        if (now.length !== before.length || now.some((index, i) => index !== before[i]))
            clock.held = now;
    }

    // The press of `control` under way, or null.
    function pressOf(control: int): var {
        const held = clock.held;
        for (let i = 0; i < held.length; ++i) {
            const press = clock.presses[held[i]];
            if (press.control === control)
                return press;
        }
        return null;
    }
}
