/*
 * Turns the `TeamInfo` of a club into four row models and turns a tap on a row back into a player
 * id. Both ways in, by own id or by football service id, end in `ShowTeamFocusScreen`, which
 * stores the club in `info`, freezes the name switch and lets `Fill` rebuild the rows. `Find` goes
 * the opposite way, from a list and an index to a card in `info`. `Fill` and `Find` must therefore
 * split and order the cards alike, or a tap would reach another player.
 */
#include "teams_real_life/TeamFocusedScreen.h"

#include "data/ManagerFormationMap.h"
#include "platform/Guarded.h"
#include "platform/Terms.h"
#include "shell/popups/NotificationController.h"
#include "teams_real_life/TeamInfoContextMenu.h"
#include "teams_real_life/internal/TeamsLog.h"

namespace tarnix {

TeamFocusedScreen::TeamFocusedScreen(const SimpleTeamQuery& query, const CardContext& cards,
    NotificationController& toast, TeamInfoContextMenu& menu, const Terms& terms)
    : query(query)
    , cards(cards)
    , toast(toast)
    , menu(menu)
    , eleven({
          {"place", [](const ElevenSlot& slot) { return slot.place; }},
          {"label", [](const ElevenSlot& slot) { return slot.label; }},
          {"group", [](const ElevenSlot& slot) { return slot.group; }},
          {"filled", [](const ElevenSlot& slot) { return slot.player.has_value(); }},
          {"card",
              [](const ElevenSlot& slot) {
                  // A free slot still gives a default face, so the role has the same type in every
                  // row and QML tells the slots apart by `filled`.
                  return QVariant::fromValue(slot.player ? slot.player->card : CardFace {});
              }},
          {"arrow", [](const ElevenSlot& slot) { return slot.player ? slot.player->arrow : 0; }},
      })
{
    // Position names follow the language at once; the names of people keep the script they were shown in.
    connect(&terms, &Terms::languageChanged, this, [this] {
        Fill();
        emit changed();
    });
}

TeamFocusedScreen::PlayerRows::PlayerRows()
    : Records<TeamRow>({
        {"card", [](const TeamRow& row) { return QVariant::fromValue(row.card); }},
        {"arrow", [](const TeamRow& row) { return row.arrow; }},
    })
{
}

bool TeamFocusedScreen::ShowTeamInfo(int id)
{
    std::optional<TeamInfo> found;
    // A lookup that itself fails returns without the toast; "Team not found" is kept for one that
    // ran and found nothing. Either way `info` is not touched, so the club on screen stays.
    if (!Attempt("Looking up a team", [&] { found = query.GetTeamInfo(id); })) {
        return false;
    }
    if (!found) {
        qCDebug(teamsLog) << "There is no team" << id;
        toast.ShowNotification(tr("Team not found"));
        return false;
    }
    ShowTeamFocusScreen(*found);
    emit screenWanted();
    return true;
}

bool TeamFocusedScreen::ShowTeamFromAPI(int apiID)
{
    int id = 0;
    // The `&&` stops after a failed lookup, so the initial 0 is never looked up as a team.
    return Attempt("Looking up a club of the football service", [&] { id = query.GetTeamIDFromAPI(apiID); })
        && ShowTeamInfo(id);
}

void TeamFocusedScreen::ShowTeamFocusScreen(const TeamInfo& shown)
{
    info = shown;
    showJapNames = cards.localization.JapNames();
    // `Row` reads both `info` and `showJapNames`, so they are set first. The rows must also be
    // ready before `changed`, because `ElevenPlaces` is computed from them when its binding reads
    // again.
    Fill();
    menu.SetTeamID(info.team.TeamId, info.fixtureParams.team, info.fixtureParams.league, info.team.Name);
    emit changed();
    emit focused();
    emit teamShown(info.fixtureParams.team);
}

QList<QPointF> TeamFocusedScreen::ElevenPlaces() const
{
    QList<QPointF> places;
    for (const ElevenSlot& slot : eleven.Rows()) {
        places.append(slot.place);
    }
    return places;
}

void TeamFocusedScreen::Fill()
{
    std::vector<ElevenSlot> placed;
    const auto places = ManagerFormationMap(info.team.attacking, cards.game.IsMobileVersion());
    // The loop follows the formation and not the squad, so a short squad leaves free slots: with
    // eleven places and nine players, slots 9 and 10 have a label and a place but no player.
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        const FormationIcon& icon = places[slot];
        placed.push_back({icon.place, icon.label, static_cast<int>(icon.color),
            slot < info.squad.size() ? std::optional(Row(info.squad[slot])) : std::nullopt});
    }
    eleven.Replace(std::move(placed));
    std::vector<TeamRow> reserveRows;
    // Reserve row r is `squad[slotCount + r]`, the same offset that `Find` applies.
    for (std::size_t i = slotCount; i < info.squad.size(); ++i) {
        reserveRows.push_back(Row(info.squad[i]));
    }
    reserves.Replace(std::move(reserveRows));
    std::vector<TeamRow> iconRows;
    std::vector<TeamRow> featuredRows;
    // Cards of other types are left out, and the order within a type is kept, since `Find` counts
    // along this same list.
    for (const Player& card : info.otherCards) {
        if (card.PlayerType == CardType::Icon) {
            iconRows.push_back(Row(card));
        } else if (card.PlayerType == CardType::Featured) {
            featuredRows.push_back(Row(card));
        }
    }
    icons.Replace(std::move(iconRows));
    featured.Replace(std::move(featuredRows));
}

TeamFocusedScreen::TeamRow TeamFocusedScreen::Row(const Player& player) const
{
    CardFace face = cards.FaceOf(player, true);
    // The name is set from the frozen switch, so rows refilled after a change of language match
    // those shown before. A player without a Japanese name keeps his usual one.
    face.name = showJapNames && !player.JapName.isEmpty() ? player.JapName : player.Name;
    return {face, ConditionArrowTexture(player.Condition)};
}

void TeamFocusedScreen::SetLoading(bool on)
{
    // This is a flag and not a counter: after two calls with true, a single false ends the loading
    // state. Repeated values emit nothing.
    if (loading != on) {
        loading = on;
        emit loadingChanged();
    }
}

int TeamFocusedScreen::ConditionArrowTexture(int cond)
{
    return PlayerDisplay::PlayerConditionColor(cond);
}

QString TeamFocusedScreen::ManagerName() const
{
    return showJapNames && !info.team.JapName.isEmpty() ? info.team.JapName : info.team.coachesName;
}

QUrl TeamFocusedScreen::ManagerFace() const
{
    // A coach id of 0 or less means there is no picture to ask for.
    return info.team.Coach > 0 ? cards.urls.GetManagerImageUrl(info.team.Coach) : QUrl();
}

bool TeamFocusedScreen::IsMenuOffered() const
{
    return menu.HasEntries();
}

void TeamFocusedScreen::ShowTeamMenu()
{
    menu.ShowContextMenuForButtons();
}

// Gives null for an unknown list or an index without a card. The pointer leads into `info` and is
// valid only until the next club is shown.
const Player* TeamFocusedScreen::Find(int list, int index) const
{
    const auto at = [&](const std::vector<Player>& players, std::size_t first, std::size_t end) -> const Player* {
        const std::size_t i = first + static_cast<std::size_t>(index);
        // The test for a negative index is needed although `i` is bounded: for the reserves, -1
        // would wrap around to `slotCount - 1`, the last starter.
        return index >= 0 && i < std::min(end, players.size()) ? &players[i] : nullptr;
    };
    const auto ofType = [&](CardType type) -> const Player* {
        int seen = 0;
        for (const Player& card : info.otherCards) {
            // `seen` advances only on cards of the wanted type. With Icon, Featured, Icon and
            // index 1, the first card compares 0, the second is not counted and the third compares
            // 1 and is returned.
            if (card.PlayerType == type && seen++ == index) {
                return &card;
            }
        }
        return nullptr;
    };
    switch (list) {
    case Starters:
        return at(info.squad, 0, slotCount);
    case Reserves:
        return at(info.squad, slotCount, info.squad.size());
    case Icons:
        return ofType(CardType::Icon);
    case Featured:
        return ofType(CardType::Featured);
    default:
        return nullptr;
    }
}

void TeamFocusedScreen::SearchPlayerId(int list, int index)
{
    // A free slot of the eleven has an index past the squad, so a tap on it finds no player and
    // emits nothing.
    if (const Player* player = Find(list, index)) {
        emit playerWanted({.id = player->PlayerID});
    }
}

void TeamFocusedScreen::ShowContextMenu(int list, int index)
{
    if (const Player* player = Find(list, index)) {
        emit menuWanted(player->PlayerID);
    }
}

} // namespace tarnix
