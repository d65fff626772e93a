#pragma once

#include "data/Databases.h"
#include "data/Manager.h"
#include "search/ConditionBuilder.h"

namespace tarnix {

enum class ManagerSource { Main, MyTeam };

/// Every statement that reads managers. A manager comes whole, with his team and both formations; one who lacks a
/// team or its formations is in no list.
class SimpleManagerQuery {
public:
    using Managers = std::vector<Manager>;

    explicit SimpleManagerQuery(Databases& databases);

    [[nodiscard]] std::optional<Manager> Find(int id, ManagerSource source) const;
    /// From the player database, else from My Team, which keeps managers whom the player database has lost.
    [[nodiscard]] std::optional<Manager> FindKept(int id) const;
    /// The empty text when the player database has no such manager.
    [[nodiscard]] QString GetManagerName(int id) const;

    // In the order of the table.
    [[nodiscard]] Managers All(ManagerSource source) const;
    [[nodiscard]] Managers BySuggestedName(const QString& name) const;

    // By adaptability, highest first unless `ascending`.
    [[nodiscard]] Managers Matching(const ConditionBuilder& condition, ManagerSource source, bool ascending) const;
    [[nodiscard]] Managers ByManagerOrTeamName(const QString& text) const;
    [[nodiscard]] Managers Updated() const;
    [[nodiscard]] Managers SearchForNewManagersForHomescreen() const;
    /// Up to twelve, of whom only the two names are filled.
    [[nodiscard]] Managers AutoCompleteManagerNameSearch(const QString& searchString) const;

private:
    [[nodiscard]] Managers Select(ManagerSource source, const QString& clauses, const SqlValues& values = {}) const;

    Databases& databases;
};

} // namespace tarnix
