#pragma once

#include "search/filters/ToggleGroup.h"
#include "search/players/StatColumn.h"

namespace tarnix {

class StoredSettings;

/// Which columns the result table shows, and the window that chooses them. Every change is stored.
class PlayerDBTableView : public tarnix::ToggleGroup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool optionsOpen MEMBER optionsOpen NOTIFY optionsOpenChanged)

public:
    PlayerDBTableView(const Terms& terms, StoredSettings& settings);

    Q_INVOKABLE void OpenCloseTableViewOptions();
    Q_INVOKABLE void CloseTableViewOptionsAndRefreshTable();
    /// The back key closes the options if they are open; whether it did.
    bool Back();
    Q_INVOKABLE void SelectAllTableTogglesButton();
    Q_INVOKABLE void DisableAllTableTogglesButton() { SetChosen({}); }
    void LoadDefaultToggles();

    /// In table order, whatever the order of choosing.
    [[nodiscard]] std::vector<StatColumn> ShownColumns() const;
    [[nodiscard]] bool AreOptionsOpen() const { return optionsOpen; }

signals:
    void optionsOpenChanged();
    void refreshWanted();

private:
    void ChooseWhere(const std::function<bool(const StatColumn&)>& shown);
    void SaveToggleOptions();

    StoredSettings& settings;
    bool optionsOpen = false;
};

} // namespace tarnix
