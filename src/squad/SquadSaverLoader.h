#pragma once

#include "managers/SimpleManagerQuery.h"
#include "platform/TaskScope.h"
#include "squad/SimpleSquadQuery.h"
#include "squad/SquadBuilder.h"

namespace tarnix {

/// Saves the squad on the screen, lists the saved ones, and loads the latest the first time the screen opens.
class SquadSaverLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Each a map of `id`, `name`, `stars`, `cost` and `tactic`.
    Q_PROPERTY(QVariantList squads MEMBER squads NOTIFY listChanged)
    /// The store cannot be used: its list shows that it failed.
    Q_PROPERTY(bool failed READ Failed NOTIFY listChanged)
    /// The list covers the squad's pitch and its bench while it is open.
    Q_PROPERTY(bool listOpen READ IsListOpen NOTIFY listOpenChanged)

public:
    /// `managers` gives a loaded manager his name in Japanese script, which the store does not keep.
    SquadSaverLoader(SquadBuilder& squadBuilder, SimpleSquadQuery& store, const CardContext& context,
        const SimpleManagerQuery& managers, NotificationController& toast);

    [[nodiscard]] int SelectedSquad() const { return selectedSquad; }
    [[nodiscard]] bool Failed() const { return !store.IsUsable(); }

    Q_INVOKABLE void SaveSquad();
    Q_INVOKABLE void AddNewSQLSquad();
    Q_INVOKABLE void LoadSQLSquad(int id, const QString& name);
    Q_INVOKABLE void RemoveSquad(int id);
    /// Called when the editing of a row's name ends.
    Q_INVOKABLE void SetSQLSquadName(const QString& name, int id);
    Q_INVOKABLE void ShowSquadListPanelScreen();
    Q_INVOKABLE void CloseSquadListPanelScreen();
    /// The back key closes the list of saved squads if it is open; whether it did.
    bool Back();
    void LoadSquadListSql();
    [[nodiscard]] bool IsListOpen() const { return listOpen; }
    /// An open list shows the tactics in the current language.
    void Retranslate();

    /// Each press of the screen's menu entry: 0.3 s after the first, the latest squad comes back.
    void LoadLatestSquadAtStartup();
    /// The set-up of a press of any of the squad's categories: the latest squad, and the team's playstyles.
    void PrepareScreen();
    /// Runs the first load now if it is still to come, so that it replaces nothing handed over afterwards.
    void RunPendingLoad();

signals:
    void listChanged();
    void listOpenChanged();
    void screenWanted();

private:
    Task<> WaitForInitialSquadLoadOnStartup();
    void LoadLatestSquad();
    void SetListOpen(bool open);

    SquadBuilder& squadBuilder;
    SimpleSquadQuery& store;
    CardContext context;
    const SimpleManagerQuery& managers;
    NotificationController& toast;
    int selectedSquad = -1;
    QString selectedSquadName;
    bool latestSquadLoadedAtStartup = false;
    QVariantList squads;
    bool listOpen = false;
    TaskScope tasks;
};

} // namespace tarnix
