#pragma once

#include "managers/ManagerContext.h"

namespace tarnix {

/// The screen of one manager.
class FocusedManagerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QUrl face READ Face NOTIFY changed)
    Q_PROPERTY(QString team READ Team NOTIFY changed)
    Q_PROPERTY(QString nationality READ NationalityText NOTIFY changed)
    Q_PROPERTY(QString affinity READ AffinityString NOTIFY changed)
    Q_PROPERTY(bool mobileMarker READ HasMobileMarker NOTIFY changed)
    Q_PROPERTY(int adaptability READ Adaptability NOTIFY changed)
    Q_PROPERTY(int skill READ Skill NOTIFY changed)
    Q_PROPERTY(QString gpCost READ GpCost NOTIFY changed)
    Q_PROPERTY(int coinCost READ CoinCost NOTIFY changed)
    /// Each a map of `name` and `value`.
    Q_PROPERTY(QVariantList playstyles READ Playstyles NOTIFY changed)
    Q_PROPERTY(bool defensive MEMBER defensive NOTIFY defensiveChanged)
    /// That of the set shown, the defensive or the attacking one. A new manager comes with a new set.
    Q_PROPERTY(QVariantMap formation READ Formation NOTIFY defensiveChanged)
    Q_PROPERTY(bool favourite MEMBER favourite NOTIFY favouriteChanged)
    /// Whether anything listens to `teamWanted`.
    Q_PROPERTY(bool teamOffered READ IsTeamOffered CONSTANT)

public:
    explicit FocusedManagerScript(const ManagerContext& context);

    /// False, with nothing changed, when that database has no such manager.
    bool SearchManagerId(int id, ManagerSource source, FormationSet set = FormationSet::Attacking);
    /// Loads the manager and asks for the screen, if that database has him.
    void Open(int id, ManagerSource source, FormationSet set);
    /// Someone tapped a manager: one of My Team's if `fromMyTeam`, else one of the main database, on his attacking set.
    void OpenRequested(int id, bool fromMyTeam);
    /// A link's manager, of the main database, whose screen opens without a step in the history.
    void OpenFromLink(int id);

    Q_INVOKABLE void FavoritesManagerToggle(bool on);
    Q_INVOKABLE void ShowTeamInfo();
    Q_INVOKABLE void ShowContextMenu() { emit menuWanted(manager.Id); }
    /// The names, the language or the edition have changed.
    void Refresh() { emit changed(); }

    [[nodiscard]] QString Name() const { return context.NameOf(manager); }
    [[nodiscard]] QUrl Face() const { return context.urls.GetManagerImageUrl(manager.Id); }
    [[nodiscard]] QString Team() const { return manager.Name; }
    [[nodiscard]] QString NationalityText() const;
    [[nodiscard]] QString AffinityString() const { return AffinityName(manager.Affinity); }
    [[nodiscard]] bool HasMobileMarker() const;
    [[nodiscard]] int Adaptability() const { return manager.Adaptability; }
    [[nodiscard]] int Skill() const;
    [[nodiscard]] QString GpCost() const;
    [[nodiscard]] int CoinCost() const;
    [[nodiscard]] QVariantList Playstyles() const;
    [[nodiscard]] QVariantMap Formation() const
    {
        return context.FormationOf(manager, defensive ? FormationSet::Defensive : FormationSet::Attacking);
    }
    [[nodiscard]] bool IsTeamOffered() const;

signals:
    void changed();
    void defensiveChanged();
    void favouriteChanged();
    /// The user has marked or unmarked the manager.
    void favouritesEdited();
    /// Someone has been loaded: time to scroll to the top.
    void focused();
    void screenWanted();
    void linkedScreenWanted();
    void teamWanted(int clubID);
    void menuWanted(int id);

private:
    void FocusManager(const Manager& shown, FormationSet set);

    const ManagerContext& context;
    Manager manager;
    bool defensive = false;
    bool favourite = false;
};

} // namespace tarnix
