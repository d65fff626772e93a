#pragma once

#include "data/CardIdentity.h"
#include "data/PlayerBoost.h"

#include <QUrl>

#include <stdexcept>

namespace tarnix {

// The content server's feeds. An absent key reads as 0 or empty and an unknown one is ignored; a text that is not
// the feed's format is a `FeedError`.

class FeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An entry of the level-cap feed.
struct JsonPlayer {
    PlayerId PlayerID = 0;
    QString Name;
    int LevelCap = 0;
    int BoostID = 0;
};

/// An in-game event, which admits the players of some clubs.
struct JsonEvent {
    std::vector<int> teamsIDs;
    QString Name;
    QString imageName;
};

/// A featured or upcoming group of cards.
struct TotwSubClass {
    QString name;
    QString backgroundImageName;
    std::vector<PlayerId> playerIDList;
    int variation = 0; ///< The cards' variation number; the featured-group file does not carry it.
};

/// A picture that leads to a web page.
struct NewsEntry {
    QUrl image;
    QUrl webLink;
};

struct FeaturedGroups {
    std::vector<TotwSubClass> featured;
    std::vector<TotwSubClass> upcoming;
};

[[nodiscard]] std::vector<JsonPlayer> ParseLevelCaps(const QByteArray& json);
[[nodiscard]] std::vector<PlayerBoost> ParseBoosts(const QByteArray& json);
[[nodiscard]] std::vector<JsonEvent> ParseEvents(const QByteArray& json);
[[nodiscard]] FeaturedGroups ParseFeaturedGroups(const QByteArray& xml);
/// The same, but `groups` keeps what came before a fault.
void ReadFeaturedGroups(const QByteArray& xml, FeaturedGroups& groups);
[[nodiscard]] std::vector<NewsEntry> ParseNews(const QByteArray& xml);

} // namespace tarnix
