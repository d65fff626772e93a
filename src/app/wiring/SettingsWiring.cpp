/*
 * Creates the settings objects, their three menu screens and the overlays for scaling and first
 * start. The screens and the first start work on the same objects, so a choice made in one place
 * is the choice seen in the other. Signals then tie the first run to the ads and the home screen.
 */
#include "app/wiring/SettingsWiring.h"

namespace tarnix {

// Built after the services' wiring, since the first start and two of the views need its consent
// object.
SettingsWiring::SettingsWiring(Services& services, ShellWiring& shell, ServicesWiring& outside)
    : localization(services.settings, services.terms)
    , game(services.settings)
    , appSettings(services.settings, services.haptics)
    , display(services.settings, services.display, services.platform)
    , frameRate(services.loop, services.settings, services.display, shell.Toast(), services.platform)
    , uiScale(services.loop, shell.Navigation(), services.settings)
    , credits(shell.Navigation(), BackRank::SettingsScreen)
    , firstStart(shell.Navigation(), services.settings, game, outside.Consent())
{
    UXManager& navigation = shell.Navigation();
    // Registers a screen and adds its button in one step. The screen's name is derived from the
    // button's: "language" gives "languageScreen". The label keeps only the pointer to the term,
    // so callers must pass text that lives as long as the button, such as a literal.
    const auto add = [&](const char* name, const char* term, const char* icon, int rank, const View& view) -> auto&
    {
        return shell.Menu().Add(navigation.Register(name + QString("Screen"), view),
            {.name = name,
                .label = [term] { return Term(term); },
                .icon = icon,
                .group = MenuGroup::Application,
                .rank = rank,
                .showBannerAd = true});
    };
    // QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged; the label
    // looks up the translation when it is called. This button and the next are added before the
    // settings screen because its view takes their addresses, while the ranks 0, 1 and 2 still put
    // settings first.
    auto& language = add("language", QT_TRANSLATE_NOOP("Term", "Language"), "language", 1,
        View::Of("Shell/LanguageScreen", {{"navigation", &navigation}, {"localization", &localization}}));
    auto& controlType = add("controlType", QT_TRANSLATE_NOOP("Term", "Control type"), "sports_esports", 2,
        View::Of("Shell/ControlTypeScreen", {{"navigation", &navigation}, {"game", &game}}));
    add("settings", QT_TRANSLATE_NOOP("Term", "Settings"), "settings", 0,
        View::Of("Shell/SettingsScreen",
            {{"navigation", &navigation}, {"appSettings", &appSettings}, {"displaySettings", &display}, {"game", &game},
                {"localization", &localization}, {"frameRate", &frameRate}, {"uiScale", &uiScale},
                {"consent", &outside.Consent()}, {"links", &shell.OutsideLinks()}, {"credits", &credits},
                {"languageButton", &language}, {"controlTypeButton", &controlType}}));

    shell.Overlays().Add(Popups, View::Of("Shell/ScalePanel", {{"uiScale", &uiScale}}));
    shell.Overlays().Add(SetUp,
        View::Of("Shell/FirstStart",
            {{"setup", &firstStart}, {"localization", &localization}, {"game", &game}, {"consent", &outside.Consent()},
                {"links", &shell.OutsideLinks()}}));

    QObject::connect(&navigation, &UXManager::screensDisabled, &credits, &SlideOutPanelScript::Hide);
    QObject::connect(&services.terms, &Terms::languageChanged, &frameRate, &PlatformManager::changed);
    QObject::connect(&firstStart, &FirstTimeStart::firstRunBegan, &outside.Ads(), &AdManager::UseFirstRunTimings);
    // Home is the context object, so the connection cannot outlive the screen that the lambda
    // calls.
    QObject::connect(
        &firstStart, &FirstTimeStart::finished, &shell.Home(), [&home = shell.Home()] { home.backTotitleScreen(); });
}

} // namespace tarnix
