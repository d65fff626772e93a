#pragma once

#include "data/PlayerRequest.h"
#include "data/WorldQueries.h"
#include "player_screens/CardContext.h"
#include "teams_real_life/football/RecordRows.h"
#include "ui/PlayerDisplay.h"

#include <QPointF>

namespace tarnix {

class NotificationController;
class Terms;
class TeamInfoContextMenu;

/// The screen of one club: its manager, its eleven in the club's formation, its reserves, icons and featured cards.
/// What it shows is taken when a club is shown, so a change of the Japanese-names switch applies from the next club.
/// The lists are made when the screen first reads them.
class TeamFocusedScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString managerName READ ManagerName NOTIFY changed)
    Q_PROPERTY(QUrl managerFace READ ManagerFace NOTIFY changed)
    /// Eleven rows of `place`, `label` and `group` for a `PitchMap`, `filled`, and the player's `card` and `arrow`.
    Q_PROPERTY(tarnix::RecordRows* eleven READ ElevenRows CONSTANT)
    /// The places of the eleven, in their order, for sizing the pitch before any of them is drawn.
    Q_PROPERTY(QList<QPointF> elevenPlaces READ ElevenPlaces NOTIFY changed)
    /// Rows of `card` and `arrow`, an index into the condition colours from red to green.
    Q_PROPERTY(tarnix::RecordRows* reserves READ ReserveRows CONSTANT)
    Q_PROPERTY(tarnix::RecordRows* icons READ IconRows CONSTANT)
    Q_PROPERTY(tarnix::RecordRows* featured READ FeaturedRows CONSTANT)
    Q_PROPERTY(bool menuOffered READ IsMenuOffered NOTIFY changed)
    /// A request for the club's fixtures or standings runs.
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)

public:
    /// The lists of the screen, by which QML names a player.
    enum PlayerList { Starters, Reserves, Icons, Featured };
    Q_ENUM(PlayerList)

    TeamFocusedScreen(const SimpleTeamQuery& query, const CardContext& cards, NotificationController& toast,
        TeamInfoContextMenu& menu, const Terms& terms);

    /// Looks the club up, shows it and asks for its screen. A club without a row, a manager or a formation leaves
    /// everything as it was, tells "Team not found" and gives false.
    bool ShowTeamInfo(int id);
    /// The same for the club that the football service knows by `apiID`; one that `IDTeam` lacks is not found.
    bool ShowTeamFromAPI(int apiID);
    void ShowTeamFocusScreen(const TeamInfo& info);

    Q_INVOKABLE void SearchPlayerId(int list, int index);
    Q_INVOKABLE void ShowContextMenu(int list, int index);
    Q_INVOKABLE void ShowManager() { emit managerWanted(info.team.Coach); }
    Q_INVOKABLE void ShowTeamMenu();
    void ShowLoadingIcon() { SetLoading(true); }
    void HideLoadingIcon() { SetLoading(false); }
    void SetLoading(bool on);

    /// The red, orange, yellow, light green or green arrow, as 0 to 4; a condition outside 0..4 gets yellow.
    [[nodiscard]] static int ConditionArrowTexture(int cond);

    [[nodiscard]] int TeamId() const { return info.team.TeamId; }
    [[nodiscard]] QString Name() const { return info.team.Name; }
    [[nodiscard]] QString ManagerName() const;
    [[nodiscard]] QUrl ManagerFace() const;
    [[nodiscard]] RecordRows* ElevenRows() { return &eleven; }
    [[nodiscard]] QList<QPointF> ElevenPlaces() const;
    [[nodiscard]] RecordRows* ReserveRows() { return &reserves; }
    [[nodiscard]] RecordRows* IconRows() { return &icons; }
    [[nodiscard]] RecordRows* FeaturedRows() { return &featured; }
    [[nodiscard]] bool IsMenuOffered() const;
    [[nodiscard]] bool IsLoading() const { return loading; }

signals:
    void changed();
    void loadingChanged();
    /// A club has been shown: time to scroll to the top.
    void focused();
    /// With the club's id at the football service, -1 when it has none.
    void teamShown(int apiID);
    /// A club has been found and shown: its screen should open.
    void screenWanted();
    void playerWanted(const tarnix::PlayerRequest& request);
    void menuWanted(tarnix::PlayerId id);
    void managerWanted(int id);

private:
    /// A player of one of the lists: his card as shown and his condition arrow.
    struct TeamRow {
        CardFace card;
        int arrow = 0;
    };
    /// A slot of the eleven, free or filled.
    struct ElevenSlot {
        QPointF place;
        QString label;
        int group = 0;
        std::optional<TeamRow> player;
    };
    class PlayerRows : public Records<TeamRow> {
    public:
        PlayerRows();
    };

    void Fill();
    [[nodiscard]] TeamRow Row(const Player& player) const;
    [[nodiscard]] const Player* Find(int list, int index) const;

    const SimpleTeamQuery& query;
    const CardContext& cards;
    NotificationController& toast;
    TeamInfoContextMenu& menu;
    TeamInfo info;
    /// The Japanese-names switch as it was when the club was shown.
    bool showJapNames = false;
    bool loading = false;
    Records<ElevenSlot> eleven;
    PlayerRows reserves;
    PlayerRows icons;
    PlayerRows featured;
};

} // namespace tarnix
