#pragma once

#include "content/grid/FeaturedPlayerGridAdapter.h"
#include "shell/navigation/MainMenu.h"

namespace tarnix {

/// The menu's entries that open the card grid, each on its list.
class GridCategories : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)

public:
    GridCategories(FeaturedPlayerGridAdapter& grid, MyClubController& myClubController, MainMenu& menu);

    void AddButtons(Screen& screen);
    /// From now on the menu offers these two lists only while their samples hold a card.
    void ListWhileFilled(const CardList& newSample, const CardList& inFormSample);

    /// A card has left My Team: back must not return to a grid that still lists it.
    void ForgetMyClubPlayers();
    void ShowMyClubPlayers() { myPlayers->Click(); }
    Q_INVOKABLE void ShowOSAInformPlayers() { inFormPlayers->Click(); }
    Q_INVOKABLE void ShowOSANewPlayers() { newPlayers->Click(); }
    /// Every card of exactly this name.
    void OSAShowPlayers(const QString& playerName);
    void OSAShowHiddenGems(const std::vector<Player>& playerList, int tps, int autoAllocatePosition);

    /// Whether the grid still holds this button's list.
    [[nodiscard]] bool IsMostRecent(const CatergoryButtonScript& button) const
    {
        return &button == mostRecentOsaButton;
    }
    [[nodiscard]] QString Title() const;

signals:
    void titleChanged();

private:
    /// From now on the button's press opens the grid and runs `search`.
    void Assign(CatergoryButtonScript& button, std::function<void()> search);

    FeaturedPlayerGridAdapter& grid;
    MyClubController& myClubController;
    MainMenu& menu;
    CatergoryButtonScript* myPlayers = nullptr;
    CatergoryButtonScript* inFormPlayers = nullptr;
    CatergoryButtonScript* newPlayers = nullptr;
    CatergoryButtonScript* namedPlayers = nullptr;
    CatergoryButtonScript* hiddenGems = nullptr;
    const CatergoryButtonScript* mostRecentOsaButton = nullptr;
    QString searchedName;
    /// The filter panel has replaced the button's list with its own.
    bool filtered = false;
};

} // namespace tarnix
