/*
 * Supplies the translated labels of the card screens as lists in which the position counts.
 * `AbilityNames` walks the same `displayedAbilities` as `CardFigures::SetStats`, so a name and its
 * value share an index.
 */
#include "player_screens/CardNames.h"

#include "data/Player.h"

namespace tarnix {
namespace {

template<class Keys>
QStringList NamesOf(const Keys& keys, QString (*name)(typename Keys::value_type))
{
    QStringList names;
    std::ranges::transform(keys, std::back_inserter(names), name);
    return names;
}

} // namespace

QStringList CardNames::AbilityNames()
{
    return NamesOf(displayedAbilities, AbilityName);
}

QStringList CardNames::TraitNames()
{
    return {tr("Weak Foot Usage"), AbilityName(Ability::WeakFootAccuracy), tr("Form"), tr("Injury Resistance")};
}

QStringList CardNames::PositionNames()
{
    return NamesOf(allPositions, PlayerPosition);
}

QStringList CardNames::GroupNames()
{
    // The ten training groups come first, so the playstyle at position i has its name at 10 + i.
    return QStringList {tr("Shooting"), tr("Passing"), tr("Dribbling"), tr("Dexterity"), tr("Lower Body Strength"),
               tr("Aerial Strength"), tr("Defending"), tr("GK 1"), tr("GK 2"), tr("GK 3")}
    + NamesOf(EnumArray<Playstyle>::Keys(), PlaystyleName);
}

QStringList CardNames::InspireNames()
{
    // Has to keep the order in which `CardFigures::Of` fills `inspire`.
    return {tr("Dribble Through"), AbilityName(Ability::LowPass), AbilityName(Ability::LoftedPass)};
}

} // namespace tarnix
