#pragma once

#include "game_plan/OppositionQuery.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class Controller;
class GameplanManager;
class PictureLoader;
class UrlHelper;

/// The game plan's opponent: a manager picked at random among the most adaptable on the first opening, or the one
/// the user chooses from a manager's menu; his label and portrait, which the squad screen's opposition panel shows
/// too, and his formation on the pitch.
class OppositionManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// 0 while no opponent is chosen.
    Q_PROPERTY(int managerId READ Id NOTIFY chosen)
    /// His name, a line break and his formation's name.
    Q_PROPERTY(QString label READ Label NOTIFY chosen)
    /// The portrait once it has arrived; empty while it comes, and when it cannot be had.
    Q_PROPERTY(QUrl portrait READ Portrait NOTIFY portraitChanged)
    /// His formation for a pitch map: eleven maps of `x`, `y` and `position`, slot 11 first.
    Q_PROPERTY(QVariantList formation READ Formation NOTIFY chosen)

public:
    OppositionManager(FrameLoop& loop, const OppositionQuery& query, GameplanManager& gameplan, PictureLoader& pictures,
        const UrlHelper& urls, Controller& controller);

    /// Every press of the game plan's category: a random opponent 1 s later while none is chosen.
    void SelectRandomManagerAtStartup();
    /// The manager menu's "Game Plan opposition manager".
    void SelectManager(int searchId, bool myClubManager);
    /// With no opponent, the manager database to find one; else his screen.
    Q_INVOKABLE void OppositionManagerButton();

    [[nodiscard]] int Id() const { return Id_; }
    [[nodiscard]] QString Label() const { return label; }
    [[nodiscard]] QUrl Portrait() const { return portrait; }
    [[nodiscard]] QVariantList Formation() const;
    /// The latest portrait request has ended.
    [[nodiscard]] bool PortraitSettled() const { return !fetching.IsBusy(); }

signals:
    void chosen();
    void portraitChanged();
    void managerDatabaseWanted();

private:
    Task<> SelectRandomManager(int seconds);
    void Take(const OppositionChoice& choice);
    void AddOppositionManagerToSquad(const QString& managersName);
    void OppositionFormation1();
    void ChooseManager();
    Task<> FetchOppositionManagerImage();

    const OppositionQuery& query;
    GameplanManager& gameplan;
    PictureLoader& pictures;
    const UrlHelper& urls;
    Controller& controller;
    std::mt19937 random {std::random_device()()};
    int Id_ = 0;
    QString label;
    QUrl portrait;
    std::optional<OppositionFormation> formation;
    TaskScope picking;
    TaskScope fetching;
};

} // namespace tarnix
