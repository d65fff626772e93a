/*
 * Changes the filter and the panel state of the My Team controls, and signals each change so that
 * bound properties are read again.
 */
#include "search/stores/MyClubController.h"

#include "player_screens/CardNames.h"

namespace tarnix {

MyClubController::MyClubController(UXManager& navigation)
    : panel(navigation, BackRank::MyTeamScreen)
{
    connect(&navigation, &UXManager::screensDisabled, &panel, &SlideOutPanelScript::Hide);
}

void MyClubController::EnableSortOptions()
{
    sortOptionsEnabled = true;
    emit sortOptionsEnabledChanged();
}

void MyClubController::DisableSortOptions()
{
    sortOptionsEnabled = false;
    emit sortOptionsEnabledChanged();
    // Without sort options the panel has nothing to offer, so it does not stay open.
    HideMyTeamPanel();
}

void MyClubController::SetPosition(int code)
{
    const auto position = static_cast<Position>(code);
    // A code that PerPosition does not have clears the position, which widens the filter to every
    // card.
    filter.position = PerPosition::Has(position) ? std::optional(position) : std::nullopt;
    emit filterChanged();
}

void MyClubController::SetSortOrder(int index)
{
    filter.sortOrder = index;
    emit filterChanged();
}

void MyClubController::SetLowestCondition(int condition)
{
    filter.lowestCondition = condition;
    emit filterChanged();
}

QStringList MyClubController::PositionNames()
{
    return CardNames::PositionNames();
}

} // namespace tarnix
