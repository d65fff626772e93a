#include "app/Scene.h"

#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtMath>

namespace tarnix {

Scene::Scene(Services& services, const Options& options)
    : services(services)
    , data(services)
    , shell(services, data)
    , outside(services, shell)
    , settings(services, shell, outside)
    , guide(services, shell, settings)
    , update(services, data, shell, settings)
    , playerScreens(services, data, shell, settings, update)
    , lists(services, data, shell, update, playerScreens)
    , search(services, data, shell, settings, playerScreens, lists)
    , finder(services, data, shell, settings, update)
    , grid(services, shell, playerScreens, lists)
    , home(services, data, shell, update, playerScreens, grid)
    , managers(services, data, shell, settings, update, playerScreens, lists)
    , gamePlan(services, data, shell, settings, managers)
    , squad(services, data, shell, playerScreens, lists, search, managers, gamePlan)
    , teams(services, data, shell, settings, update, playerScreens, search, managers)
    , media(services, data, shell, settings, update, playerScreens)
    , football(services, data, shell, update, playerScreens)
{
    QObject::connect(&finder.finder, &HiddenGemFinder::found, &grid.categories, &GridCategories::OSAShowHiddenGems);
    QObject::connect(&playerScreens.comparison, &PlayerComparisonMain::playerListWanted, &search,
        [this] { shell.navigation.CheckForPreviousPlayerSearchResultScreen(search.button, grid.screen); });
    QObject::connect(
        &search.autoComplete, &AutoCompleteManager::cardsWanted, &grid.categories, &GridCategories::OSAShowPlayers);
    managers.Suggest(search.autoComplete);
    guide.OpenTechniquesOf(playerScreens);
    ConnectClubs();

    // The game plan's stadium films the pack reveal, and the game plan's look ends it.
    StadiumController& stadium = *gamePlan.gameplan.Stadium();
    QObject::connect(&media.opener, &PackOpenerController::packOpenerModeWanted, &stadium, [this, &stadium] {
        stadium.PackOpenerMode();
        gamePlan.gameplan.Camera()->PackOpenerCamMode();
    });
    QObject::connect(
        &stadium, &StadiumController::packOpenerHideWanted, &media.opener, &PackOpenerController::HidePackOpenerScreen);
    media.stadium.Add(0, View::Of("GamePlan/GamePlanStadium", {{"gameplan", &gamePlan.gameplan}}));
    media.opener.SetAvailable(true);
    // The first start's update and the notification prompt would stand one over the other.
    QObject::connect(
        &update.panel, &UpdatePanel::changed, &outside.push, [this] { outside.push.HoldBack(update.panel.shown); });
    outside.push.HoldBack(update.panel.shown);

    settings.firstStart.Start();
    if (!options.link.isEmpty()) {
        services.links.Deliver(options.link);
    }
    OpenWindow(options.size);
}

void Scene::ConnectClubs()
{
    QObject::connect(&teams.teamMenu, &TeamInfoContextMenu::fixturesWanted, &football, &FootballWiring::ShowFixtures);
    QObject::connect(&teams.teamMenu, &TeamInfoContextMenu::standingsWanted, &football, &FootballWiring::ShowStandings);
    QObject::connect(
        &teams.team, &TeamFocusedScreen::teamShown, &football.fixtures, &FixtureFocusScreen::SetTeamViewed);
    QObject::connect(&football.teamLoading, &LoadingIndicator::shownChanged, &teams.team,
        [this] { football.teamLoading.IsShown() ? teams.team.ShowLoadingIcon() : teams.team.HideLoadingIcon(); });
    QObject::connect(&football.standings, &StandingsFocusScreen::teamInfoWanted, &teams, &TeamsWiring::ShowTeamFromAPI);
    QObject::connect(
        &teams.teamMenu, &TeamInfoContextMenu::kitsWanted, &media.kitScreen, &FocusedKitScreen::ShowFocusedKitScreen);
}

Scene::PendingDeletions::~PendingDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Scene::OpenWindow(QSize size)
{
    // The guide's clips are VP8 in WebM, which GStreamer's good plugins decode.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    constexpr double dragThresholdPercent = 1.5;
    QGuiApplication::styleHints()->setStartDragDistance(qCeil(dragThresholdPercent / 100 * size.width()));
    UseThemeFonts();
    services.pictures.Serve(engine);
    QObject::connect(&services.terms, &Terms::languageChanged, &engine, &QQmlEngine::retranslate);

    const View frame = View::Of("Shell/Frame",
        {{"navigation", &shell.navigation}, {"bottomBar", &shell.bottomBar}, {"overlays", &shell.overlays},
            {"appSettings", &settings.appSettings}, {"displaySettings", &settings.display},
            {"uiScale", &settings.uiScale}});
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties(
        {{"frame", QVariant::fromValue(frame)}, {"width", size.width()}, {"height", size.height()}});
    engine.load(View::Of("App/Main").source);
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        throw std::runtime_error("the window cannot be created");
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { services.loop.RunFrame(); }, Qt::QueuedConnection);
}

} // namespace tarnix
