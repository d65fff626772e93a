#pragma once

#include "teams_real_life/football/FailedState.h"
#include "teams_real_life/football/FootballRecords.h"
#include "teams_real_life/football/RecordRows.h"

#include <QColor>

namespace tarnix {

class NotificationController;

/// One competition of a player's season: 62 label lines beside 62 value lines. The league line, the section headers
/// and the empty lines face empty values; labels are rich text in which the service's names are escaped.
struct SeasonBlock {
    /// The same lines as sections of label and value rows; the first, without a title, holds team, country and season.
    struct Section {
        QString title;
        std::vector<std::pair<QString, QString>> rows;
    };

    QString league;
    QStringList labels;
    QStringList values;
    std::vector<Section> sections;
};

/// What the season screen shows of a player.
struct PlayerSeason {
    QString title;
    /// First name, last name, age, birth date, and "True" or "False" for injured.
    QStringList details;
    /// In tenths.
    long long averageRating = 0;
    int totalGoals = 0;
    int totalAssists = 0;
    int totalAppearances = 0;
    int totalYellowCards = 0;
    int totalRedCards = 0;
    std::vector<SeasonBlock> blocks;
};

/// The colours of a block's league line and section headers.
struct SeasonColors {
    /// The theme's accent and secondary text.
    [[nodiscard]] static SeasonColors OfTheme() { return {QColor(0xC6, 0xF2, 0x4E), QColor(0x93, 0xA0, 0xB8)}; }

    QColor leagueNameHeaderColor;
    QColor subCategoryHeaderColor;
};

/// The season of the body's first player.
[[nodiscard]] PlayerSeason SeasonOf(const season::PlayerStats& stats, const SeasonColors& colors);
[[nodiscard]] SeasonBlock BlockOf(const season::Statistics& e, const SeasonColors& colors);

/// A line of the season screen: a label with its value, or a section's title alone.
struct SeasonLine {
    QString label;
    QString value;
    bool heading = false;
};

/// Lines of `label`, `value` and `heading`.
class SeasonLines : public Records<SeasonLine> {
public:
    SeasonLines();
};

/// A competition of the season shown, with its lines.
struct SeasonCompetition {
    QString title;
    SeasonLines* lines = nullptr;
};

/// A card's real player this season: name, five details, totals, and a block per competition.
class RLPlayerFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title READ Title NOTIFY filled)
    /// The five details as `SeasonLines`.
    Q_PROPERTY(tarnix::RecordRows* details READ Details CONSTANT)
    /// The six totals as `SeasonLines`.
    Q_PROPERTY(tarnix::RecordRows* totals READ Totals CONSTANT)
    /// Rows of `title` and `lines`, the competition's `SeasonLines`.
    Q_PROPERTY(tarnix::RecordRows* blocks READ Blocks CONSTANT)
    /// The request for a season failed while none was shown for it.
    Q_PROPERTY(tarnix::FailedState* failure READ Failure CONSTANT)

public:
    RLPlayerFocusScreen(NotificationController& toast, SeasonColors colors);

    /// Opens the screen on a season body; "Player not found" for an empty one, "Network Error" for one that cannot be
    /// read, and then nothing changes.
    bool ShowRLPlayerStatsFocusScreen(const QByteArray& body);
    /// Opens the screen on its failed state; `retry` asks again.
    void ShowFailure(std::function<void()> retry);

    [[nodiscard]] const PlayerSeason& Season() const { return shown; }
    [[nodiscard]] QString Title() const { return shown.title; }
    [[nodiscard]] RecordRows* Details() { return &details; }
    [[nodiscard]] RecordRows* Totals() { return &totals; }
    [[nodiscard]] RecordRows* Blocks() { return &blocks; }
    [[nodiscard]] FailedState* Failure() { return &failure; }

signals:
    void filled();
    void screenWanted();

private:
    NotificationController& toast;
    void Show();

    const SeasonColors colors;
    PlayerSeason shown;
    SeasonLines details;
    SeasonLines totals;
    Records<SeasonCompetition> blocks;
    /// One for each competition shown, kept for the next player, so that a view never holds one that is gone.
    std::vector<std::unique_ptr<SeasonLines>> blockLines;
    FailedState failure;
};

} // namespace tarnix
