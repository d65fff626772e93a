/*
 * Turns the guide's press clips and key diagrams into variant lists, and gives controls their
 * names and looks. Keys joins these: it takes the look from LookOf and passes the name from
 * ControlTerm through Term. Enumerators go into the lists as plain integers, so a new order in the
 * header changes the numbers that readers of the lists get.
 */
#include "guide/content/Controls.h"

#include "platform/Terms.h"

#include <QVariantMap>

namespace tarnix {

QVariantList PressAnimation::Presses() const
{
    QVariantList list;
    for (const Press& press : presses) {
        list.append(QVariantMap {{"control", static_cast<int>(press.control)}, {"start", press.start},
            {"duration", press.duration}, {"direction", press.direction}});
    }
    return list;
}

QVariantList PressAnimation::HeldAt(double time) const
{
    QVariantList held;
    for (int index = 0; index < static_cast<int>(presses.size()); ++index) {
        // The end is exclusive: a press with start 500 and duration 250 is held at 500 and at 749,
        // but not at 750. Presses may overlap, and the indexes also fit the list from Presses,
        // which keeps the same order.
        if (const Press& press = presses[index]; time >= press.start && time < press.start + press.duration) {
            held.append(index);
        }
    }
    return held;
}

QVariantList Diagram::Keys() const
{
    QVariantList list;
    for (const DiagramKey& key : keys) {
        const KeyLook look = LookOf(key.control);
        list.append(QVariantMap {{"control", static_cast<int>(key.control)}, {"name", Term(ControlTerm(key.control))},
            {"direction", key.direction}, {"then", key.then}, {"round", look.round},
            {"tint", static_cast<int>(look.family)}});
    }
    return list;
}

const char* ControlTerm(Control control)
{
    using enum Control;
    // The macro only marks the text for translation and returns it unchanged; Keys has it
    // translated.
    switch (control) {
    case LeftStick:
        return QT_TRANSLATE_NOOP("Term", "Left stick");
    case RightStick:
        return QT_TRANSLATE_NOOP("Term", "Right stick");
    case PassButton:
        return QT_TRANSLATE_NOOP("Term", "Pass");
    case ShootButton:
        return QT_TRANSLATE_NOOP("Term", "Shoot");
    case ThroughButton:
        return QT_TRANSLATE_NOOP("Term", "Through");
    case LobButton:
        return QT_TRANSLATE_NOOP("Term", "Lob");
    case LeftShoulder:
        return QT_TRANSLATE_NOOP("Term", "Left shoulder");
    case RightShoulder:
        return QT_TRANSLATE_NOOP("Term", "Right shoulder");
    case LeftTrigger:
        return QT_TRANSLATE_NOOP("Term", "Left trigger");
    case RightTrigger:
        return QT_TRANSLATE_NOOP("Term", "Right trigger");
    case TouchStick:
        return QT_TRANSLATE_NOOP("Term", "Touch stick");
    case TouchPass:
        return QT_TRANSLATE_NOOP("Term", "Pass button");
    case TouchShoot:
        return QT_TRANSLATE_NOOP("Term", "Shoot button");
    case TouchSprint:
        return QT_TRANSLATE_NOOP("Term", "Sprint button");
    case TouchSwipe:
        return QT_TRANSLATE_NOOP("Term", "Swipe");
    }
    // Reached just by a value outside the enumerators, as the switch covers them all.
    return "";
}

KeyLook LookOf(Control control)
{
    using enum Control;
    using enum KeyLook::Family;
    switch (control) {
    case LeftStick:
    case RightStick:
    case TouchStick:
        return {true, Move};
    case PassButton:
    case ThroughButton:
    case LobButton:
    case TouchPass:
        return {true, Pass};
    case ShootButton:
    case TouchShoot:
        return {true, Shoot};
    // Shares the colour group of the shoulders and triggers, but is drawn round like the other
    // buttons.
    case TouchSprint:
        return {true, Modifier};
    case LeftShoulder:
    case RightShoulder:
    case LeftTrigger:
    case RightTrigger:
    case TouchSwipe:
        return {false, Modifier};
    }
    return {true, Move};
}

} // namespace tarnix
