#pragma once

#include "managers/ManagerContext.h"
#include "managers/SearchManagerDatabase.h"

namespace tarnix {

class NotificationController;

/// Runs the searches of the manager screen and pages through the latest list, which keeps the database and the
/// formation set that it was made from. A statement that fails leaves the list as it was.
class ManagerResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Otherwise the screen shows the form.
    Q_PROPERTY(bool shown MEMBER shown NOTIFY shownChanged)
    Q_PROPERTY(int resultsCount READ ResultCount NOTIFY pageChanged)
    Q_PROPERTY(bool defensive READ IsDefensive NOTIFY pageChanged)
    /// Only the list of the form's own search follows the direction.
    Q_PROPERTY(bool sortable READ IsSortable NOTIFY pageChanged)
    Q_PROPERTY(int page MEMBER page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ Pagination NOTIFY pageChanged)
    /// Each a map of `name`, `team`, `face`, `favourite` and `formation`.
    Q_PROPERTY(QVariantList rows MEMBER rows NOTIFY rowsChanged)

public:
    static constexpr int searchResultLimitPublic = 20;
    static constexpr int maxPageButtonLimit = 100;

    ManagerResults(const ManagerContext& context, SearchManagerDatabase& form, NotificationController& toast);

    /// The search by the form's tactics and formation.
    Q_INVOKABLE void StringBuilder();
    Q_INVOKABLE void ManagerOrTeamNameSearch();
    Q_INVOKABLE void ReverseOrder();
    void ShowUpdatedManagers();
    // Neither heeds the form's filters.
    void HomeScreenManagerNameSearch(const QString& name);
    /// Lists the managers of My Team and emits `myClubManagersShown`; with none kept, only tells so.
    void ShowMyClubManagers();

    /// Pages count from 1.
    Q_INVOKABLE void NextPage(int pageNo);
    Q_INVOKABLE void ShowManagerSearchPanel();
    /// After a change of favourites, names, language or edition.
    void RefreshRows();

    // For a row of the page.
    Q_INVOKABLE void SearchManagerId(int row) { emit managerWanted(IdAt(row), list.source, list.set); }
    Q_INVOKABLE void ShowContextMenu(int row) { emit menuWanted(IdAt(row)); }

    [[nodiscard]] const std::vector<Manager>& Managers() const { return list.managers; }
    [[nodiscard]] int ResultCount() const { return static_cast<int>(list.managers.size()); }
    [[nodiscard]] int Pagination() const;
    [[nodiscard]] bool IsDefensive() const { return list.set == FormationSet::Defensive; }
    [[nodiscard]] bool IsSortable() const { return list.sortable; }

signals:
    void shownChanged();
    /// Also for a new list.
    void pageChanged();
    void rowsChanged();
    /// A search from another screen has found someone.
    void screenWanted();
    void myClubManagersShown();
    void managerWanted(int id, tarnix::ManagerSource source, tarnix::FormationSet set);
    void menuWanted(int id);

private:
    struct List {
        std::vector<Manager> managers;
        ManagerSource source = ManagerSource::Main;
        bool sortable = false;
        FormationSet set = FormationSet::Attacking;
    };

    [[nodiscard]] std::vector<Manager> Filtered(std::vector<Manager> managers) const;
    [[nodiscard]] int IdAt(int row) const;
    void ShowManagerResults(List found);
    void SetShown(bool wanted);

    const ManagerContext& context;
    SearchManagerDatabase& form;
    NotificationController& toast;
    List list;
    int page = 1;
    QVariantList rows;
    bool shown = false;
};

} // namespace tarnix
