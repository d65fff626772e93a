/*
 * Moves between screens and decides what the back key does. `Show` and `DisableAllScreens` keep at
 * most one screen shown, while the history separately lists the buttons that led here, each once.
 * A back press goes first to the handlers by rank, then to the previous button in the history, and
 * with none left it ends in `historyRanEmpty`.
 */
#include "shell/navigation/UXManager.h"

#include "shell/navigation/CatergoryButtonScript.h"

namespace tarnix {
namespace {

/// The shown screen and those that back most likely returns to.
constexpr std::size_t keptScreens = 3;

} // namespace

Screen& UXManager::Register(const QString& name, const View& view)
{
    // Screens are held by pointer, so the returned reference stays good as more are registered.
    return *screens.emplace_back(std::make_unique<Screen>(name, view));
}

QVariant UXManager::Screens() const
{
    QList<QObject*> list;
    std::ranges::transform(screens, std::back_inserter(list), &std::unique_ptr<Screen>::get);
    return QVariant::fromValue(list);
}

void UXManager::Show(Screen& screen, Screen::Slide slide)
{
    // Showing the same screen again must not close it first.
    if (Screen* before = std::exchange(shown, &screen); before && before != &screen) {
        before->Close();
    }
    // Taking the screen out first avoids a double entry. With C, B, A in the list, showing D gives
    // D, C, B and releases A; showing A gives A, C, B and releases none.
    std::erase(latest, &screen);
    latest.insert(latest.begin(), &screen);
    if (latest.size() > keptScreens) {
        latest.back()->Keep(false);
        latest.pop_back();
    }
    screen.Keep(true);
    screen.Show(slide);
}

void UXManager::DisableAllScreens()
{
    if (Screen* before = std::exchange(shown, nullptr)) {
        before->Close();
    }
    emit screensDisabled();
}

void UXManager::AddToUXHistory(Button& button)
{
    // With A, B, C in the history, adding A gives B, C, A. Clicking an earlier button on the way
    // back therefore leaves no duplicate.
    std::erase(categoryHistoryList, &button);
    categoryHistoryList.push_back(&button);
}

void UXManager::RemoveLastItemFromUXHistory()
{
    if (!categoryHistoryList.empty()) {
        categoryHistoryList.pop_back();
    }
}

UXManager::Button* UXManager::FromEnd(std::size_t steps) const
{
    // 0 is the last entry, 1 the one before it. The size check comes first, as the unsigned
    // subtraction would wrap around on a short list.
    return steps < categoryHistoryList.size() ? categoryHistoryList[categoryHistoryList.size() - 1 - steps] : nullptr;
}

void UXManager::AddBackHandler(BackRank rank, std::function<bool()> handler)
{
    // The hint places the handler before those of equal rank; a plain `emplace` would put it after
    // them.
    backHandlers.emplace_hint(backHandlers.lower_bound(rank), rank, std::move(handler));
}

void UXManager::AddBackHandler(BackRank rank, const Screen& screen, std::function<bool()> handler)
{
    // The screen is captured by reference and must outlive the handler.
    AddBackHandler(rank, [&screen, handler = std::move(handler)] { return screen.IsShown() && handler(); });
}

void UXManager::AddBackHandler(BackRank rank, const Button& current, std::function<bool()> handler)
{
    AddBackHandler(
        rank, [this, &current, handler = std::move(handler)] { return GetCurrentScreen() == &current && handler(); });
}

void UXManager::AddDirectReturn(
    BackRank rank, std::function<bool(const Button&)> returnsTo, std::function<void()> returned)
{
    AddBackHandler(rank, [this, returnsTo = std::move(returnsTo), returned = std::move(returned)] {
        const Button* previous = FromEnd(1);
        // False passes the press on to the next handler.
        if (!previous || !returnsTo(*previous)) {
            return false;
        }
        // Only the current entry goes, so `previous` becomes the latest and its pointer stays
        // valid.
        RemoveLastItemFromUXHistory();
        DisableAllScreens();
        Show(previous->Target(), Screen::Slide::InReverse);
        if (returned) {
            returned();
        }
        return true;
    });
}

bool UXManager::Offer(BackRank first, BackRank last) const
{
    // Both ends are included, and `any_of` stops at the first handler that returns true.
    return std::any_of(backHandlers.lower_bound(first), backHandlers.upper_bound(last),
        [](const auto& entry) { return entry.second(); });
}

void UXManager::BackButton()
{
    // The two calls to `Offer` together cover the whole of `BackRank`. A rank added after
    // `OSAPlayerScreen` would not be asked unless the second range is extended.
    if (Offer(BackRank::FullScreenAd, BackRank::SquadPlayerSelection)) {
        return;
    }
    emit backPressed();
    if (Offer(BackRank::ComparePlayerScreen, BackRank::OSAPlayerScreen)) {
        return;
    }
    // With A, B in the history, B goes and A is clicked. With A alone nothing is left, and the
    // user goes home.
    RemoveLastItemFromUXHistory();
    if (Button* previous = GetCurrentScreen()) {
        previous->Click();
        // Its action may have declined, as for a list that has become empty.
        if (GetCurrentScreen() == previous && shown != &previous->Target()) {
            // Reached only if the click left this button the latest but its screen unshown; if the
            // action led to another button, that result stands.
            previous->CategoryButtonClicked();
        }
    } else {
        emit historyRanEmpty();
    }
}

void UXManager::CheckForPreviousPlayerSearchResultScreen(Button& search, Screen& grid)
{
    RemoveLastItemFromUXHistory();
    // Searches from the newest entry back. After search, grid, player the grid is found first and
    // shown as it was; after grid, search, player the search is clicked, as it also is when
    // neither is found.
    const auto latest = std::find_if(categoryHistoryList.rbegin(), categoryHistoryList.rend(),
        [&](const Button* button) { return button == &search || &button->Target() == &grid; });
    if (latest == categoryHistoryList.rend() || *latest == &search) {
        search.Click();
    } else {
        AddToUXHistory(**latest);
        DisableAllScreens();
        Show(grid, Screen::Slide::InReverse);
    }
}

} // namespace tarnix
