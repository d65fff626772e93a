/*
 * Sets up the content update and its overlay, and passes its results to the settings, the links,
 * the announcement and the notification prompt. Both downloaders report through the one panel, and
 * a database from either is announced by the live update's signal.
 */
#include "app/wiring/UpdateWiring.h"

namespace tarnix {

UpdateWiring::UpdateWiring(
    Services& services, DataWiring& data, ShellWiring& shell, ServicesWiring& outside, SettingsWiring& settings)
    : cleaner(services.folder)
    , context {services.loop, services.folder, services.settings, services.web, cleaner}
    , live(context, services.endpoints, services.platform, data.Databases(), panel)
    , older(context, services.endpoints, live.Store(), panel)
{
    shell.Overlays().Add(ContentUpdate, View::Of("Content/UpdateOverlay", {{"panel", &panel}}));
    shell.Home().Sections()->Add(TitleScreen::Empty, View::Of("Content/NoContent", {{"panel", &panel}}));
    // While the panel is shown the handler claims the press and closes nothing, so Back cannot
    // dismiss an update.
    shell.Navigation().AddBackHandler(BackRank::UpdatePanel, [this] { return panel.shown; });
    shell.Menu()
        .Add(shell.Home().Home(),
            {.name = "liveUpdate",
                .label = [] { return tr("Check for updates"); },
                .icon = "sync",
                .group = MenuGroup::Application,
                .rank = 9})
        .action
        = [this] { emit reloadRequested(); };

    connect(&settings.FirstStart(), &FirstTimeStart::finished, this, ChosenUpdate(services.configuration, live, older));
    // Signal to signal: listeners of the live update also hear of a database that the older
    // downloader brought, and need only one connection.
    connect(&older, &DatabaseDownloader::databaseReady, &live, &LiveUpdate::databaseReady);
    // Queued, so that every feature has heard of the database before a link opens one of their screens.
    connect(&live, &LiveUpdate::databaseReady, &shell.DeepLinks(), &DeepLinkController::DatabaseReady,
        Qt::QueuedConnection);
    connect(&live, &LiveUpdate::frameRateOptionsWanted, &settings.FrameRate(), &PlatformManager::Refresh);
    connect(&live, &LiveUpdate::controlFileRead, &shell.Announcement(),
        [&shell](const ControlFile& file) { shell.Announcement().Follow(file.announcement); });
    // The first start's update and the notification prompt would stand one over the other.
    connect(&panel, &UpdatePanel::changed, &outside.Push(), [this, &outside] { outside.Push().HoldBack(panel.shown); });
    // The signal tells only of later changes, so the present state is passed once by hand.
    outside.Push().HoldBack(panel.shown);
}

} // namespace tarnix
