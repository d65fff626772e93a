#include "teams_real_life/football/RLFixtureDetailRequest.h"

#include "platform/TaskScope.h"

#include <ranges>

namespace tarnix {

RLFixtureDetailRequest::RLFixtureDetailRequest(FootballClient& client, TaskScope& requests, FootballQuery query,
    std::function<bool(const QByteArray&)> show, std::vector<LoadingIndicator*> indicators)
    : client(client)
    , requests(requests)
    , query(query)
    , show(std::move(show))
    , indicators(std::move(indicators))
{
}

void RLFixtureDetailRequest::Show(int id)
{
    if (responseCached) {
        show({});
    } else {
        requests.Restart(Request(id == 0 ? fixture : id));
    }
}

Task<> RLFixtureDetailRequest::Request(int id)
{
    std::vector<std::unique_ptr<LoadingIndicator::Hold>> loading;
    for (LoadingIndicator* indicator : indicators | std::views::drop(1)) {
        loading.push_back(std::make_unique<LoadingIndicator::Hold>(indicator));
    }
    const std::optional<QByteArray> body
        = co_await client.Fetch(query, {.fixture = id}, indicators.empty() ? nullptr : indicators.front());
    // Rows of another fixture are never taken for this one's.
    if (body && id == fixture && show(*body)) {
        responseCached = true;
    }
}

} // namespace tarnix
