#pragma once

#include "teams_real_life/football/FootballRecords.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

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

/// A card's real player this season: name, five details, totals, and a block per competition.
class RLPlayerFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString title READ Title NOTIFY filled)
    /// Maps of `label` and `value`.
    Q_PROPERTY(QVariantList details READ Details NOTIFY filled)
    Q_PROPERTY(QVariantList totals READ Totals NOTIFY filled)
    /// For each competition a map of `title` and `sections`: maps of `title` and `rows` of `label` and `value`.
    Q_PROPERTY(QVariantList blocks READ Blocks NOTIFY filled)

public:
    RLPlayerFocusScreen(NotificationController& toast, SeasonColors colors);

    /// Opens the screen on a season body; "Player not found" for an empty one, "Network Error" for one that cannot be
    /// read, and then nothing changes.
    bool ShowRLPlayerStatsFocusScreen(const QByteArray& body);

    [[nodiscard]] const PlayerSeason& Season() const { return shown; }
    [[nodiscard]] QString Title() const { return shown.title; }
    [[nodiscard]] QVariantList Details() const;
    [[nodiscard]] QVariantList Totals() const;
    [[nodiscard]] QVariantList Blocks() const;

signals:
    void filled();
    void screenWanted();

private:
    NotificationController& toast;
    const SeasonColors colors;
    PlayerSeason shown;
};

} // namespace tarnix
