/*
 * Turns the events of a match into display rows and holds them for the events tab.
 * FixtureDetailView::ShowBody calls Fill, which reads the body, builds the rows with EventRows and
 * replaces the old ones. homeTeamID must be set before that, because each row's side is fixed
 * while it is built.
 */
#include "teams_real_life/football/FixtureEventsFocusScreen.h"

#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballJson.h"

namespace tarnix {
namespace {

QString IconName(EventIcon icon)
{
    // The names stand in the order of EventIcon, whose value is the index; a new icon needs its
    // name at the same place in this list.
    static constexpr std::array names {
        "notSure", "goal", "varGoalCancelled", "varPenalty", "yellowCard", "secondYellowCard", "redCard", "sub"};
    return names.at(static_cast<std::size_t>(icon));
}

} // namespace

// Goals and substitutions are told by the type alone, while "Var" and "Card" need the detail as
// well. Case counts, as in "Second Yellow card", and whatever matches nothing gives NotSure.
EventIcon IconOf(const QString& type, const QString& detail)
{
    if (type == "Goal") {
        return EventIcon::Goal;
    }
    if (type == "subst") {
        return EventIcon::Sub;
    }
    if (type == "Var") {
        return detail == "Goal cancelled"   ? EventIcon::VarGoalCancelled
            : detail == "Penalty confirmed" ? EventIcon::VarPenalty
                                            : EventIcon::NotSure;
    }
    if (type == "Card") {
        return detail == "Yellow Card"       ? EventIcon::YellowCard
            : detail == "Second Yellow card" ? EventIcon::SecondYellowCard
            : detail == "Red Card"           ? EventIcon::RedCard
                                             : EventIcon::NotSure;
    }
    return EventIcon::NotSure;
}

std::vector<FixtureEventObject> EventRows(const events::Root& body, int homeTeamID)
{
    std::vector<FixtureEventObject> rows;
    rows.reserve(body.response.size());
    for (const events::Response& event : body.response) {
        const QString& assist = event.assist.name;
        // Rows keep the order of the body. An elapsed time of 45 shows as 45', and an event whose
        // team is not the home team goes to the away side.
        rows.push_back({
            .timeStampText = QString::number(event.time.elapsed) + '\'',
            .name = event.player.name,
            .strong = event.type == "subst" || event.type == "Goal",
            .assist = assist == "null" ? QString() : assist,
            .icon = IconOf(event.type, event.detail),
            .homeEvent = event.team.id == homeTeamID,
        });
    }
    return rows;
}

FixtureEventsFocusScreen::FixtureEventsFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : FixtureDetailView(controller, toast, FixtureInfoController::EventsView, "The events of a match")
    , rows({
          {"minute", [](const FixtureEventObject& row) { return row.timeStampText; }},
          {"name", [](const FixtureEventObject& row) { return row.name; }},
          {"strong", [](const FixtureEventObject& row) { return row.strong; }},
          {"assist", [](const FixtureEventObject& row) { return row.assist; }},
          {"icon", [](const FixtureEventObject& row) { return IconName(row.icon); }},
          {"home", [](const FixtureEventObject& row) { return row.homeEvent; }},
      })
{
}

void FixtureEventsFocusScreen::Fill(const QByteArray& body)
{
    // The new rows are complete before Replace is called, so a throw from Read leaves the old ones
    // in place.
    rows.Replace(EventRows(events::Read(body), homeTeamID));
}

void FixtureEventsFocusScreen::DestroyAllFixtureEvents()
{
    rows.Clear();
}

} // namespace tarnix
