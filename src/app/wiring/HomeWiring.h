#pragma once

#include "app/wiring/GridWiring.h"
#include "content/home/AgentListAdapter.h"
#include "content/home/HomeScreenNoticeController.h"
#include "content/home/HomeStrips.h"
#include "content/home/LatestNews.h"
#include "content/home/TOTWManager.h"

namespace tarnix {

/// What the home screen shows of the content, and the screens of the groups and agents that it leads to.
class HomeWiring {
public:
    HomeWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
        PlayerScreensWiring& playerScreens, GridWiring& grid);

    [[nodiscard]] tarnix::GroupCards& GroupCards() { return groupCards; }
    [[nodiscard]] TOTWManager& Groups() { return groups; }
    [[nodiscard]] HomeStrips& Strips() { return strips; }

private:
    Guarded<tarnix::GroupCards> groupCards;
    Screen& groupScreen;
    TOTWManager groups;
    Guarded<AgentListAdapter> agents;
    HomeStrips strips;
    Guarded<LatestNews> news;
    Guarded<HomeScreenNoticeController> notice;
};

} // namespace tarnix
