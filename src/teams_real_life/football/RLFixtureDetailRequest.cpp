/*
 * Fetches the body behind one fixture tab and passes it to the view, unless the view already holds
 * its rows. `Show` chooses between the two, and `Request` sets the cached flag only once the view
 * has accepted a body.
 */
#include "teams_real_life/football/RLFixtureDetailRequest.h"

#include "platform/TaskScope.h"
#include "teams_real_life/football/FixtureDetailView.h"

#include <ranges>

namespace tarnix {

RLFixtureDetailRequest::RLFixtureDetailRequest(FootballClient& client, TaskScope& requests, FootballQuery query,
    FixtureDetailView& view, std::vector<LoadingIndicator*> indicators)
    : client(client)
    , requests(requests)
    , query(query)
    , view(view)
    , indicators(std::move(indicators))
{
}

void RLFixtureDetailRequest::Show(int id)
{
    if (responseCached) {
        view.ShowBody({});
    } else {
        requests.Restart(Request(id == 0 ? fixture : id));
    }
}

Task<> RLFixtureDetailRequest::Request(int id)
{
    // The first indicator goes to `Fetch`; the others are held here until the coroutine ends. With
    // no indicators the loop does nothing and `Fetch` gets null.
    std::vector<std::unique_ptr<LoadingIndicator::Hold>> loading;
    for (LoadingIndicator* indicator : indicators | std::views::drop(1)) {
        loading.push_back(std::make_unique<LoadingIndicator::Hold>(indicator));
    }
    const std::optional<QByteArray> body
        = co_await client.Fetch(query, {.fixture = id}, indicators.empty() ? nullptr : indicators.front());
    // Rows of another fixture are never taken for this one's.
    if (id != fixture) {
        co_return;
    }
    if (body && view.ShowBody(*body)) {
        responseCached = true;
    } else {
        view.ShowFailure([this, id] { Show(id); });
    }
}

} // namespace tarnix
