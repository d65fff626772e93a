#pragma once

#include "content/grid/CardList.h"
#include "data/Feeds.h"
#include "platform/Guarded.h"
#include "shell/navigation/MainMenu.h"

namespace tarnix {

class SearchByMaxStatScript;

/// The screen that shows the cards of one featured group, upcoming group or special agent.
class GroupCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(tarnix::CardList* cards READ Cards CONSTANT)
    /// Of the screenshot mode; 0 outside it.
    Q_PROPERTY(int columns MEMBER columns NOTIFY changed)
    Q_PROPERTY(tarnix::SlideOutPanelScript* specialCardPanel READ SpecialCardPanel CONSTANT)

public:
    GroupCards(const CardServices& services, const SearchByMaxStatScript& maxStats, UXManager& navigation);

    /// From now on a press of the button opens this group.
    void Assign(CatergoryButtonScript& button, TotwSubClass group);
    /// Whether the screen still holds this button's group.
    [[nodiscard]] bool IsMostRecent(const CatergoryButtonScript& button) const
    {
        return &button == mostRecentSpecialAgentButton;
    }
    /// Those of a group's cards that the database has, in the group's order.
    [[nodiscard]] std::vector<Player> CardsOf(const TotwSubClass& group) const;

    /// Lays the cards out for a picture: no title, no details, and the overalls at the level cap. It lasts until the
    /// next group opens. Three columns at the least.
    Q_INVOKABLE void EnableScreeshotMode(int wantedColumns);

    [[nodiscard]] CardList* Cards() { return &cards; }
    [[nodiscard]] SlideOutPanelScript* SpecialCardPanel() { return &specialCardPanel; }

signals:
    void changed();

private:
    void InstantiateFeaturedAgentAndPlayers(const TotwSubClass& group);

    const SimplePlayerQuery& players;
    const SearchByMaxStatScript& maxStats;
    Guarded<CardList> cards;
    SlideOutPanelScript specialCardPanel;
    const CatergoryButtonScript* mostRecentSpecialAgentButton = nullptr;
    std::vector<Player> records;
    QString title;
    int columns = 0;
};

} // namespace tarnix
