#pragma once

#include "data/Feeds.h"
#include "platform/TaskScope.h"
#include "search/finder/HiddenGemFinderUI.h"

#include <QUrl>

namespace tarnix {

class NotificationController;
class UrlHelper;

/// Finds the players who can reach the form's ability targets with their progression points.
class HiddenGemFinder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::ToggleGroup* events READ Events CONSTANT)
    Q_PROPERTY(bool searching READ IsSearching NOTIFY progressChanged)
    Q_PROPERTY(int percent READ Percent NOTIFY progressChanged)

public:
    HiddenGemFinder(FrameLoop& loop, const Terms& terms, DatabaseManager& database, const UrlHelper& urls,
        NotificationController& toast, HiddenGemFinderUI& form);

    /// Cancels a search that is still running.
    Q_INVOKABLE void Search();
    Q_INVOKABLE void CancelSearch();
    Q_INVOKABLE void DefaultsButton();
    /// Offers the events that admit at least one club.
    void UpdateEvents(std::vector<JsonEvent> feed);
    Q_INVOKABLE QUrl EventPicture(int index) const;

    [[nodiscard]] ToggleGroup* Events() { return &eventToggles; }
    [[nodiscard]] bool IsSearching() const { return searching; }
    [[nodiscard]] int Percent() const { return percent; }

signals:
    void progressChanged();
    /// Never empty. The steps of a trained card are in its `maxAllocation`.
    void found(const std::vector<tarnix::Player>& players, int tps, int autoAllocatePosition);

private:
    Task<> FindHiddenPlayersTwo();
    Task<std::vector<Player>> ReadCandidates(GemTargets targets);
    [[nodiscard]] ConditionBuilder WhereStringBuilder() const;
    [[nodiscard]] std::vector<std::int64_t> EventSearch() const;
    void ShowLoading(int playerCount, int positionInList);
    void HideLoading();

    DatabaseManager& database;
    const UrlHelper& urls;
    NotificationController& toast;
    HiddenGemFinderUI& form;
    std::vector<JsonEvent> events;
    Guarded<ToggleGroup> eventToggles;
    bool searching = false;
    int percent = 0;
    TaskScope searches;
};

} // namespace tarnix
