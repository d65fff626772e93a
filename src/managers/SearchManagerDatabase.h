#pragma once

#include "managers/ManagerPitchFormationSearch.h"
#include "managers/TacticSelector.h"
#include "platform/Guarded.h"
#include "search/filters/RangeGroup.h"

namespace tarnix {

class SimpleFavoritesQuery;

/// The form of the manager search. It keeps its values from one search to the next.
class SearchManagerDatabase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(bool defensive MEMBER defensive NOTIFY changed)
    Q_PROPERTY(bool favoritesOnly MEMBER favoritesOnly NOTIFY changed)
    Q_PROPERTY(bool myTeamOnly MEMBER myTeamOnly NOTIFY changed)
    Q_PROPERTY(bool ascending READ IsAscending NOTIFY changed)
    Q_PROPERTY(bool customFormation READ IsCustomFormation NOTIFY changed)
    Q_PROPERTY(tarnix::Choice* formation READ FormationDropdown CONSTANT)
    Q_PROPERTY(tarnix::Choice* strikers READ Strikers CONSTANT)
    Q_PROPERTY(tarnix::Choice* attackingMids READ AttackingMids CONSTANT)
    Q_PROPERTY(QVariant selectors READ Selectors CONSTANT)
    Q_PROPERTY(tarnix::RangeGroup* ranges READ Ranges CONSTANT)
    Q_PROPERTY(tarnix::ManagerPitchFormationSearch* pitch READ Pitch CONSTANT)

public:
    SearchManagerDatabase(const Terms& terms, const GameSettings& game, SimpleFavoritesQuery& favourites);

    /// Lists the shapes that these managers play, in either set, among the formations to choose from.
    void OfferFormationsOf(const std::vector<Manager>& managers);
    /// The switches, the direction and a chosen custom formation stay.
    Q_INVOKABLE void DefaultsButton();
    void ClearName();

    [[nodiscard]] FormationSet Set() const { return defensive ? FormationSet::Defensive : FormationSet::Attacking; }
    /// What the database can test.
    [[nodiscard]] ConditionBuilder ManagerWhereStringBuilder() const;
    /// What has to be worked out from each manager's slots.
    [[nodiscard]] FormationFilter Filter() const;

    [[nodiscard]] bool IsCustomFormation() const;
    [[nodiscard]] bool IsAscending() const { return ascending; }
    void SetAscending(bool on);
    [[nodiscard]] Choice* FormationDropdown() { return &formationDropdown; }
    [[nodiscard]] Choice* Strikers() { return &numberOfStrikersDropdown; }
    [[nodiscard]] Choice* AttackingMids() { return &numberOfAttackingMidsDropdown; }
    [[nodiscard]] QVariant Selectors() const;
    [[nodiscard]] RangeGroup* Ranges() { return &ranges; }
    [[nodiscard]] ManagerPitchFormationSearch* Pitch() { return &pitch; }

    QString name;
    bool defensive = false;
    bool favoritesOnly = false;
    bool myTeamOnly = false;

signals:
    void changed();

private:
    void ResetCounts();

    SimpleFavoritesQuery& favourites;
    bool ascending = false;
    QStringList formationNames;
    Guarded<Choice> formationDropdown;
    Guarded<Choice> numberOfStrikersDropdown;
    Guarded<Choice> numberOfAttackingMidsDropdown;
    const std::vector<std::unique_ptr<TacticSelector>> dropDownList;
    Guarded<RangeGroup> ranges;
    Guarded<ManagerPitchFormationSearch> pitch;
};

} // namespace tarnix
