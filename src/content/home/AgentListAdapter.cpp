/*
 * Lists the agents by name and opens the cards of the one chosen. The query runs at once, but the
 * names appear half a second later, with `searching` set in between.
 */
#include "content/home/AgentListAdapter.h"

#include "shell/popups/NotificationController.h"

namespace tarnix {

using namespace std::chrono_literals;

AgentListAdapter::AgentListAdapter(FrameLoop& loop, DatabaseManager& database, GroupCards& groupCards,
    CatergoryButtonScript& agentButton, NotificationController& toast)
    : query(database)
    , groupCards(groupCards)
    , agentButton(agentButton)
    , toast(toast)
    , filling(loop)
{
}

void AgentListAdapter::SearchAgents()
{
    const QStringList found = query.OSAAgentSearch();
    filling.Restart(Fill(found));
    if (found.isEmpty()) {
        toast.ShowNotification(tr("No agents found"));
    }
}

// Takes the list by value because the coroutine outlives the caller's variable across the wait.
Task<> AgentListAdapter::Fill(QStringList found)
{
    searching = true;
    emit changed();
    co_await Wait(500ms);
    names = std::move(found);
    searching = false;
    emit changed();
}

void AgentListAdapter::ShowFeaturedPlayersFromAgent(const QString& name)
{
    // All agents share one button, so its action must be replaced before the click.
    groupCards.Assign(agentButton, {.name = name, .playerIDList = query.GetPlayerIDsForAgent(name)});
    agentButton.Click();
}

} // namespace tarnix
