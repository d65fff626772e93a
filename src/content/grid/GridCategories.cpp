/*
 * Fills the menu with the buttons that open the card grid and keeps track of whose list the grid
 * now holds. `AddButtons` has to run first, since the later calls dereference the button pointers
 * it stores. Other code opens a list by clicking its button, so menu presses and direct requests
 * take the same path through the action that `Assign` installs. The title is derived from that
 * state: the label of the last pressed button, until the filter panel's list takes over.
 */
#include "content/grid/GridCategories.h"

#include "platform/Terms.h"

namespace tarnix {
namespace {

// One row of the table of card types; `newestFirst` ends up as the `featuredPlayer` argument of
// `SearchPlayerType`.
struct TypeEntry {
    const char* name;
    const char* term;
    const char* icon;
    CardType type;
    bool newestFirst = false;
};

constexpr TypeEntry typeEntries[] = {
    {"featuredPlayers", QT_TRANSLATE_NOOP("Term", "Featured"), "star", CardType::Featured, true},
    {"trendingPlayers", QT_TRANSLATE_NOOP("Term", "Trending"), "trending_up", CardType::Trending, true},
    {"iconPlayers", QT_TRANSLATE_NOOP("Term", "Icon"), "workspace_premium", CardType::Icon},
    {"epicPlayers", QT_TRANSLATE_NOOP("Term", "Epic"), "diamond", CardType::Epic},
    {"highlightPlayers", QT_TRANSLATE_NOOP("Term", "Highlight"), "flare", CardType::Highlight},
    {"bigTimePlayers", QT_TRANSLATE_NOOP("Term", "Big Time"), "bolt", CardType::BigTime},
    {"showTimePlayers", QT_TRANSLATE_NOOP("Term", "Show Time"), "theater_comedy", CardType::ShowTime},
    {"standardPlayers", QT_TRANSLATE_NOOP("Term", "Standard"), "person", CardType::Standard},
};

// Returns a function rather than a string, so that the term is looked up at each call and follows
// a change of language. Only the pointer is captured, so `term` must be a literal or live as long.
std::function<QString()> LabelOf(const char* term)
{
    return [term] { return Term(term); };
}

} // namespace

GridCategories::GridCategories(FeaturedPlayerGridAdapter& grid, MyClubController& myClubController, MainMenu& menu)
    : grid(grid)
    , myClubController(myClubController)
    , menu(menu)
{
    connect(&menu, &MainMenu::looksChanged, this, &GridCategories::titleChanged);
    // The pressed button stays remembered; only `filtered` makes the title fall back to the
    // general one. Sorting belongs to My Team's own list, so it goes off here.
    connect(&grid, &FeaturedPlayerGridAdapter::filterApplied, this, [this] {
        filtered = true;
        this->myClubController.DisableSortOptions();
        emit titleChanged();
    });
}

void GridCategories::AddButtons(Screen& screen)
{
    using Grid = FeaturedPlayerGridAdapter;
    int rank = 0;
    // Ranks follow the order of the calls, so moving a call below moves its button's rank.
    const auto add = [&](CatergoryButtonScript::Setup setup, std::function<void()> search = {}) {
        setup.rank = rank++;
        setup.showBannerAd = true;
        CatergoryButtonScript& button = menu.Add(screen, setup);
        Assign(button, std::move(search));
        return &button;
    };
    const auto run = [this](void (Grid::*search)()) { return std::bind_front(search, &grid); };

    myPlayers = add({.name = "myTeam",
                        .label = LabelOf(QT_TRANSLATE_NOOP("Term", "My Team")),
                        .icon = "groups",
                        .group = MenuGroup::Lists,
                        .shortcut = true},
        run(&Grid::SearchMyClubPlayers));
    add({"transferTargets", LabelOf(QT_TRANSLATE_NOOP("Term", "Transfer Targets")), "gps_fixed", MenuGroup::Lists},
        run(&Grid::SearchTransferTargets));
    newPlayers = add({"newPlayers", LabelOf(QT_TRANSLATE_NOOP("Term", "New Players")), "fiber_new", MenuGroup::Cards},
        run(&Grid::SearchNewPlayers));
    inFormPlayers = add(
        {"inFormPlayers", LabelOf(QT_TRANSLATE_NOOP("Term", "In Form")), "local_fire_department", MenuGroup::Cards},
        run(&Grid::SearchPlayerCondition));
    add({"playersOfTheSeason", LabelOf(QT_TRANSLATE_NOOP("Term", "Players of the Season")), "emoji_events",
            MenuGroup::Cards},
        run(&Grid::SearchInforPlayersOfTheSeason));
    // The label reads the version at each call, and stays without one until
    // `EnableDataPackChangesButtons`; hence the button starts unlisted.
    dataPackChanges
        = add({"dataPackChanges", [this] { return tr("DATAPACK %1 CHANGES").arg(dataPackVersion.value_or(QString())); },
                  "published_with_changes", MenuGroup::Cards},
            run(&Grid::SearchDataPackChanges));
    menu.SetListed(*dataPackChanges, false);
    for (const TypeEntry& entry : typeEntries) {
        add({entry.name, LabelOf(entry.term), entry.icon, MenuGroup::Cards},
            [this, entry] { grid.SearchPlayerType(entry.type, entry.newestFirst); });
    }
    // Label and search both read `searchedName` when they are called, so one button serves
    // whichever name was asked for last.
    namedPlayers
        = add({"namedPlayers", [this] { return searchedName; }}, [this] { grid.SearchPlayerName(searchedName); });
    // Starts with an empty search. `OSAShowHiddenGems` has to assign a real one before the click,
    // as calling an empty `std::function` throws.
    hiddenGems = add({"foundGems", LabelOf(QT_TRANSLATE_NOOP("Term", "Hidden Gems"))});
}

void GridCategories::ListWhileFilled(const CardList& newSample, const CardList& inFormSample)
{
    // The signal reports later changes only, so `update` also runs once at once to match the
    // sample's present count. A count going from 3 to 0 unlists the button, and the next card
    // lists it again.
    const auto follow = [this](const CatergoryButtonScript* button, const CardList* sample) {
        const auto update = [=, this] { menu.SetListed(*button, sample->Count() > 0); };
        connect(sample, &CardList::countChanged, this, update);
        update();
    };
    follow(newPlayers, &newSample);
    follow(inFormPlayers, &inFormSample);
}

void GridCategories::EnableDataPackChangesButtons(const QString& newVersionName)
{
    // Set before the button is listed, because its label is built from this value: version "5"
    // reads "DATAPACK 5 CHANGES".
    dataPackVersion = newVersionName;
    menu.SetListed(*dataPackChanges, true);
    emit dataPackChanged();
}

void GridCategories::PlayerLeftMyTeam()
{
    if (myPlayers->Target().IsShown()) {
        ShowMyClubPlayers();
    } else {
        ForgetMyClubPlayers();
    }
}

void GridCategories::ForgetMyClubPlayers()
{
    // Any other button's list is unaffected by My Team, so its memory is kept.
    if (mostRecentOsaButton == myPlayers) {
        mostRecentOsaButton = nullptr;
    }
}

void GridCategories::OSAShowPlayers(const QString& playerName)
{
    // Must precede the click, whose action reads the name.
    searchedName = playerName;
    namedPlayers->Click();
}

void GridCategories::OSAShowHiddenGems(const std::vector<Player>& playerList, int tps, int autoAllocatePosition)
{
    // The lambda copies the players, so the button can repeat this search after the caller's list
    // is gone.
    Assign(*hiddenGems, [=, this] { grid.SearchHiddenGemFinder(playerList, tps, autoAllocatePosition); });
    hiddenGems->Click();
}

QString GridCategories::Title() const
{
    return filtered || !mostRecentOsaButton ? tr("Players") : mostRecentOsaButton->Label();
}

QString GridCategories::DataPack() const
{
    return dataPackVersion ? tr("DATAPACK %1").arg(*dataPackVersion) : QString();
}

void GridCategories::Assign(CatergoryButtonScript& button, std::function<void()> search)
{
    // The button is captured by reference and must outlive its action. It is compared with
    // `myPlayers` at the press, not in `Assign`, because `AddButtons` stores that pointer only
    // after `add` has returned. The state is updated before the grid opens, and the search comes
    // last.
    button.action = [this, &button, search = std::move(search)] {
        mostRecentOsaButton = &button;
        filtered = false;
        if (&button == myPlayers) {
            myClubController.EnableSortOptions();
        } else {
            myClubController.DisableSortOptions();
        }
        button.CategoryButtonClicked();
        search();
    };
}

} // namespace tarnix
