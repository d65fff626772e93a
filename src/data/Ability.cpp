/*
 * Gives an ability its database column and its translated label, both from one table of English
 * terms.
 */
#include "data/Ability.h"

#include "platform/Terms.h"

namespace tarnix {
namespace {

// The entries follow the order of `Ability`, as the enumerator's value is the index; two swapped
// entries would read each other's columns without an error. The macro only marks a text for
// translation and leaves it in English here, which `ColumnName` relies on.
constexpr EnumArray<Ability, const char*> terms {{
    QT_TRANSLATE_NOOP("Term", "Offensive Awareness"),
    QT_TRANSLATE_NOOP("Term", "Ball Control"),
    QT_TRANSLATE_NOOP("Term", "Dribbling"),
    QT_TRANSLATE_NOOP("Term", "Tight Possession"),
    QT_TRANSLATE_NOOP("Term", "Low Pass"),
    QT_TRANSLATE_NOOP("Term", "Lofted Pass"),
    QT_TRANSLATE_NOOP("Term", "Finishing"),
    QT_TRANSLATE_NOOP("Term", "Place Kicking"),
    QT_TRANSLATE_NOOP("Term", "Curl"),
    QT_TRANSLATE_NOOP("Term", "Heading"),
    QT_TRANSLATE_NOOP("Term", "Defensive Awareness"),
    QT_TRANSLATE_NOOP("Term", "Defensive Engagement"),
    QT_TRANSLATE_NOOP("Term", "Ball Winning"),
    QT_TRANSLATE_NOOP("Term", "Aggression"),
    QT_TRANSLATE_NOOP("Term", "Kicking Power"),
    QT_TRANSLATE_NOOP("Term", "Speed"),
    QT_TRANSLATE_NOOP("Term", "Acceleration"),
    QT_TRANSLATE_NOOP("Term", "Balance"),
    QT_TRANSLATE_NOOP("Term", "Physical Contact"),
    QT_TRANSLATE_NOOP("Term", "Jump"),
    QT_TRANSLATE_NOOP("Term", "GK Awareness"),
    QT_TRANSLATE_NOOP("Term", "GK Catching"),
    QT_TRANSLATE_NOOP("Term", "GK Clearing"),
    QT_TRANSLATE_NOOP("Term", "GK Reflexes"),
    QT_TRANSLATE_NOOP("Term", "GK Reach"),
    QT_TRANSLATE_NOOP("Term", "Stamina"),
    QT_TRANSLATE_NOOP("Term", "Weak Foot Accuracy"),
}};

} // namespace

// The column is the English term without spaces, so "Low Pass" gives `LowPass`. Rewording a term
// therefore also changes the column and the key that `ParseBoosts` looks up. `Count` or a value
// beyond it throws `std::out_of_range`.
QString ColumnName(Ability ability)
{
    return QString(terms[ability]).remove(' ');
}

QString MaxColumnName(Ability ability)
{
    return "MAX" + ColumnName(ability);
}

QString AbilityName(Ability ability)
{
    return Term(terms[ability]);
}

} // namespace tarnix
