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
    /// The home screen's label of the data pack's changes; empty while no data pack is in place.
    Q_PROPERTY(QString dataPack READ DataPack NOTIFY dataPackChanged)

public:
    GridCategories(FeaturedPlayerGridAdapter& grid, MyClubController& myClubController, MainMenu& menu);

    void AddButtons(Screen& screen);
    /// From now on the menu offers these two lists only while their samples hold a card.
    void ListWhileFilled(const CardList& newSample, const CardList& inFormSample);

    /// A card has left My Team: a grid on screen lists My Team anew, and back must not return to a grid that still
    /// lists it.
    void PlayerLeftMyTeam();
    void ForgetMyClubPlayers();
    void ShowMyClubPlayers() { myPlayers->Click(); }
    Q_INVOKABLE void ShowOSAInformPlayers() { inFormPlayers->Click(); }
    Q_INVOKABLE void ShowOSANewPlayers() { newPlayers->Click(); }
    Q_INVOKABLE void ShowOSADataPackChangesPlayers() { dataPackChanges->Click(); }
    /// A data pack is in place: from now on the menu and the home screen offer the changes that brought this version.
    void EnableDataPackChangesButtons(const QString& newVersionName);
    /// Every card of exactly this name.
    void OSAShowPlayers(const QString& playerName);
    void OSAShowHiddenGems(const std::vector<Player>& playerList, int tps, int autoAllocatePosition);

    /// Whether the grid still holds this button's list.
    [[nodiscard]] bool IsMostRecent(const CatergoryButtonScript& button) const
    {
        return &button == mostRecentOsaButton;
    }
    [[nodiscard]] QString Title() const;
    [[nodiscard]] QString DataPack() const;

signals:
    void titleChanged();
    void dataPackChanged();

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
    CatergoryButtonScript* dataPackChanges = nullptr;
    const CatergoryButtonScript* mostRecentOsaButton = nullptr;
    QString searchedName;
    std::optional<QString> dataPackVersion;
    /// The filter panel has replaced the button's list with its own.
    bool filtered = false;
};

} // namespace tarnix
