/*
 * Puts the controls guide together: a catalogue of categories, a video downloader, two overlay
 * parts and the controller that runs them. Each category gets a screen and a menu button, and a
 * category being opened is passed to the controller. Back presses, disabled screens and a return
 * home go to the controller as well, so that it can close what lies on top.
 */
#include "app/wiring/GuideWiring.h"

namespace tarnix {

GuideWiring::GuideWiring(Services& services, ShellWiring& shell, SettingsWiring& settings)
    : catalogue(services.endpoints)
    , videoDownloader(services.loop, services.web, services.settings, services.folder,
          services.endpoints.At(Endpoints::Host::VideoArchive, "/download/videoassetbundle/videoassetbundle"))
    , focusedScreen(services.loop, videoDownloader, services.folder.CacheFolder("videos"))
    , additionalMenu(services.loop)
    , controller(services.loop, settings.Game(), focusedScreen, additionalMenu, catalogue.Categories())
{
    // Runs after the members exist, as the views hold pointers to the catalogue, the controller
    // and the downloader.
    AddCategories(shell);
    UXManager& navigation = shell.Navigation();
    shell.Overlays().Add(SidePanels,
        View::Of(
            "Guide/GuideOverlay", {{"view", &focusedScreen}, {"menu", &additionalMenu}, {"navigation", &navigation}}));
    // The two overlays have separate ranks, so a back press can close one without the other. The
    // controller's answer is passed on to the navigation.
    navigation.AddBackHandler(BackRank::FocusScreen, [this] { return controller.CloseFocusScreen(); });
    navigation.AddBackHandler(BackRank::AdditionalMenuScreen, [this] { return controller.CloseAdditionalScreen(); });
    QObject::connect(&shell.Menu(), &MainMenu::categoryOpening, &controller,
        [this](const CatergoryButtonScript& button) { controller.CategoryButtonClicked(button); });
    QObject::connect(&navigation, &UXManager::screensDisabled, &controller, &GuideController::CloseOverlays);
    QObject::connect(&shell.Home(), &TitleScreen::returnedHome, &controller, &GuideController::backTotitleScreen);
    QObject::connect(&controller, &GuideController::bannerHidden, &shell, [&shell] { shell.ShowBanner(false); });

    // Captures this object and the settings, not the local reference's scope, so the copy kept by
    // the connection stays usable after the constructor ends.
    const auto followMode = [this, &game = settings.Game()] { focusedScreen.FollowGameMode(game.IsMobileVersion()); };
    // Called once by hand because the signal reports only later changes, not the mode already set.
    followMode();
    QObject::connect(&settings.Game(), &GameSettings::gameModeChanged, &focusedScreen, followMode);
    // The catalogue is retranslated in place; the controller serves only as the context that ends
    // the connection.
    QObject::connect(&services.terms, &Terms::languageChanged, &controller, [this] { catalogue.Retranslate(); });
}

void GuideWiring::AddCategories(ShellWiring& shell)
{
    UXManager& navigation = shell.Navigation();
    // The category is captured by reference and lives in the catalogue, so its label is asked for
    // anew each time and follows a change of language. The button's address is stored back in the
    // category.
    const auto add = [&](GuideCategory& category, const char* name, const char* icon, int rank, const View& view) {
        // The screen's name is the button's name with a suffix: "matchControls" gives
        // "matchControlsScreen".
        category.button = &shell.Menu().Add(navigation.Register(name + QString("Screen"), view),
            {.name = name,
                .label = [&category] { return category.Label(); },
                .icon = icon,
                .group = MenuGroup::Guide,
                .rank = rank});
    };
    // General controls have a view of their own, without the controller or the downloader, so they
    // stay out of the loop below.
    add(catalogue.general, "generalControls", "sports_esports", 0,
        View::Of(
            "Guide/GeneralControlsScreen", {{"navigation", &navigation}, {"general", &catalogue.generalControls}}));
    const std::tuple<GuideCategory*, const char*, const char*> lists[] = {
        {&catalogue.match, "matchControls", "gamepad"},
        {&catalogue.dribbling, "dribblingSkills", "directions_run"},
        {&catalogue.shooting, "shootingSkills", "sports_soccer"},
    };
    // Rank 0 is taken by the general controls, so match, dribbling and shooting get 1, 2 and 3 in
    // the order of the array.
    int rank = 1;
    for (const auto& [category, name, icon] : lists) {
        add(*category, name, icon, rank++,
            View::Of("Guide/ControlsScreen",
                {{"navigation", &navigation}, {"guide", &controller}, {"category", category},
                    {"downloader", &videoDownloader}}));
    }
}

} // namespace tarnix
