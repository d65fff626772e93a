#pragma once

#include <QVariantList>

#include <vector>

namespace tarnix {

/// The controls that the guide draws: a game pad, and the touch controls of the phone edition.
enum class Control {
    LeftStick,
    RightStick,
    PassButton,
    ShootButton,
    ThroughButton,
    LobButton,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    TouchStick,
    TouchPass,
    TouchShoot,
    TouchSprint,
    TouchSwipe,
};

/// A stick's or a swipe's direction in degrees, clockwise from forward.
using Direction = int;
constexpr Direction noDirection = -1;

/// One control held down for a while, in milliseconds from the start of its clip.
struct Press {
    Control control;
    int start;
    int duration;
    Direction direction = noDirection;
};

/// A loop of timed presses, played on the drawn controls.
struct PressAnimation {
    [[nodiscard]] QVariantList Presses() const;
    /// The indexes in `presses` of those under way `time` milliseconds after the clip's start, in order.
    [[nodiscard]] QVariantList HeldAt(double time) const;

    int length;
    std::vector<Press> presses;
};

/// One control of a diagram; `then` puts it after the one before instead of together with it.
struct DiagramKey {
    Control control;
    Direction direction = noDirection;
    bool then = false;
};

/// What to press, as the entry's diagram shows it.
struct Diagram {
    [[nodiscard]] QVariantList Keys() const;

    std::vector<DiagramKey> keys;
};

/// The term that names a control.
[[nodiscard]] const char* ControlTerm(Control control);

/// How a diagram draws a control: sticks and buttons round, shoulders, triggers and swipes as bars, each in the
/// colour of what it does.
struct KeyLook {
    enum class Family { Move, Pass, Modifier, Shoot };

    bool round;
    /// Into the theme's four group colours.
    Family family;
};

[[nodiscard]] KeyLook LookOf(Control control);

} // namespace tarnix
