#pragma once

#include "content/update/ControlFile.h"
#include "shell/popups/ContextMenu.h"

namespace tarnix {

/// The menu of the club on the team screen: its real-life fixtures, its league's standings and its kits.
class TeamInfoContextMenu : public ContextMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Whether anything shows fixtures and standings, for the screen's own two buttons.
    Q_PROPERTY(bool realLifeOffered READ IsRealLifeOffered CONSTANT)

public:
    TeamInfoContextMenu(UXManager& navigation, Haptics& haptics);

    /// The club shown last, whom every entry concerns. -1 stands for no id at the football service.
    void SetTeamID(int id, int id2, int m_leagueID, const QString& name);
    /// Kits are offered from the next opening on, while something listens to `kitsWanted`.
    void EnableKits();
    /// The control file's section of the kits: a missing one switches nothing.
    void FollowKits(const std::optional<PictureLink>& kits);

    Q_INVOKABLE void ShowContextMenuForButtons() { ShowContextMenu(selectedTeamID); }
    void ShowContextMenu(int teamId);
    Q_INVOKABLE void FixturesButton() { emit fixturesWanted(apiID); }
    Q_INVOKABLE void StandingsButton() { emit standingsWanted(leagueID, apiID); }

    [[nodiscard]] bool IsRealLifeOffered() const;
    [[nodiscard]] bool AreKitsOffered() const;
    /// Whether an opening would offer any entry.
    [[nodiscard]] bool HasEntries() const { return IsRealLifeOffered() || AreKitsOffered(); }

signals:
    /// Ids of the football service.
    void fixturesWanted(int apiID);
    void standingsWanted(int leagueID, int apiID);
    /// The app's own team id, which clubs without service ids have too.
    void kitsWanted(int teamId);

private:
    [[nodiscard]] std::vector<Entry> Offered();

    int selectedTeamID = 0;
    int apiID = -1;
    int leagueID = -1;
    QString teamName;
    bool showKitBool = false;
};

} // namespace tarnix
