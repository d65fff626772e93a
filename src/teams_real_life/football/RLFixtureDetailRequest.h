#pragma once

#include "teams_real_life/football/FootballClient.h"

namespace tarnix {

class FixtureDetailView;
class TaskScope;

/// The request behind one tab of the fixture detail: events, line-ups or statistics. While the tab's rows belong to
/// the fixture open, showing it again sends nothing.
class RLFixtureDetailRequest {
public:
    /// `view` shows the answers; a failed request leaves it in its failed state.
    RLFixtureDetailRequest(FootballClient& client, TaskScope& requests, FootballQuery query, FixtureDetailView& view,
        std::vector<LoadingIndicator*> indicators);

    void SetFixtureID(int id) { fixture = id; }
    void SetResponseCached(bool b) { responseCached = b; }
    [[nodiscard]] bool ResponseCached() const { return responseCached; }
    /// Shows the rows held, or asks for the fixture `id` (the one stored for 0); a request of the detail that is still
    /// waiting is dropped.
    void Show(int id = 0);

private:
    Task<> Request(int id);

    FootballClient& client;
    TaskScope& requests;
    const FootballQuery query;
    FixtureDetailView& view;
    std::vector<LoadingIndicator*> indicators;
    int fixture = 0;
    bool responseCached = false;
};

} // namespace tarnix
