#pragma once

#include "platform/TaskScope.h"
#include "player_screens/CardContext.h"
#include "search/stores/SimpleShortlistQuery.h"
#include "shell/navigation/SlideOutPanelScript.h"

#include <deque>

namespace tarnix {

class NotificationController;

/// The shortlist's side panel. A row changes only after its store has, so the panel never shows what a restart loses.
class ShortListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::SlideOutPanelScript* panel READ Panel CONSTANT)
    /// Each a map of `face` and of the overall's `band`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool deleting MEMBER deleting NOTIFY deletingChanged)

public:
    static constexpr std::size_t sortListMaxNumber = 30;

    ShortListController(
        const CardContext& context, SimpleShortlistQuery& store, UXManager& navigation, NotificationController& toast);

    void StartPopulatingPlayerShortListAtStart();
    void InstantiatePlayerShortListItem(PlayerId id);

    Q_INVOKABLE void SearchPlayerId(int row);
    Q_INVOKABLE void DeletePlayerFromList(int row);
    Q_INVOKABLE void ClearPlayerList();
    Q_INVOKABLE void ComparePlayersFromShortlist();
    Q_INVOKABLE void ShowDeleteButtonToggle(bool on);

    /// Into `Theme.bands`.
    [[nodiscard]] static int OverallColor(int overall);
    [[nodiscard]] std::vector<PlayerId> Ids() const;
    [[nodiscard]] QVariantList Rows() const;
    [[nodiscard]] SlideOutPanelScript* Panel() { return &panel; }

signals:
    void rowsChanged();
    void deletingChanged();
    void playerWanted(const tarnix::PlayerRequest& request);
    /// These cards are to be shown as a result list.
    void comparisonWanted(const std::vector<tarnix::PlayerId>& ids);

private:
    Task<> Populate();
    void ShowNextStored();
    void Append(PlayerId id);

    const CardContext& context;
    SimpleShortlistQuery& store;
    NotificationController& toast;
    SlideOutPanelScript panel;
    std::vector<Player> cards;
    /// Stored, but without a row yet.
    std::deque<PlayerId> waiting;
    bool storeRead = false;
    bool deleting = false;
    TaskScope populating;
};

} // namespace tarnix
