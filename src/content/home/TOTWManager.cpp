/*
 * Turns the group file into menu buttons, home screen tiles and the carousel's cards.
 * `ParseTOTWXml` reads the groups, `Build` makes a button and a tile for each, and `GroupCards`
 * learns which group each button opens. `changed` comes after all of them are in place.
 */
#include "content/home/TOTWManager.h"

namespace tarnix {

TOTWManager::TOTWManager(const CardServices& services, GroupCards& groupCards, MainMenu& menu, Screen& groupScreen)
    : context(services.context)
    , groupCards(groupCards)
    , menu(menu)
    , groupScreen(groupScreen)
    , carousel(services)
{
}

void TOTWManager::ParseTOTWXml(const QByteArray& xml)
{
    FeaturedGroups groups;
    try {
        ReadFeaturedGroups(xml, groups);
    } catch (const FeedError&) {
        // The groups read before the fault are in `groups` already; they are built before the
        // error goes on to the caller.
        Build(groups);
        throw;
    }
    Build(groups);
}

void TOTWManager::Build(const FeaturedGroups& groups)
{
    for (const TotwSubClass& group : groups.featured) {
        // The size before the append numbers the group: 0, 1, 2, with ranks 0, -1, -2.
        featured.append(InstantiateSpecialAgent(group, MenuGroup::Featured, featured.size()));
    }
    for (const TotwSubClass& group : groups.upcoming) {
        // Numbers still follow file order; only the tiles are reversed.
        upcoming.prepend(InstantiateSpecialAgent(group, MenuGroup::Upcoming, upcoming.size()));
    }
    if (!groups.featured.empty()) {
        carousel.SetRecords(groupCards.CardsOf(groups.featured.front()), {.featured = true});
    }
    emit changed();
}

QVariantMap TOTWManager::InstantiateSpecialAgent(const TotwSubClass& group, MenuGroup section, qsizetype number)
{
    const bool isFeatured = section == MenuGroup::Featured;
    CatergoryButtonScript& button = menu.Add(groupScreen,
        {.name = QString(isFeatured ? "featuredGroup%1" : "upcomingGroup%1").arg(number),
            .label = [name = group.name] { return name; },
            .icon = isFeatured ? "star_outline" : "schedule",
            .group = section,
            .rank = -static_cast<int>(number),
            .showBannerAd = true});
    groupCards.Assign(button, group);
    return {{"name", group.name}, {"button", QVariant::fromValue<QObject*>(&button)},
        {"face", QVariant::fromValue(TileFace(group))}};
}

CardFace TOTWManager::TileFace(const TotwSubClass& group) const
{
    if (group.playerIDList.empty()) {
        return {};
    }
    const PlayerId id = group.playerIDList.front();
    // A card that the database lacks still gets a face, with the default variation.
    const int variation = context.players.SearchPlayerId(id).value_or(Player()).Variation;
    return context.FaceOf({.PlayerID = id, .PlayerType = ConvertPlayerIdToPlayerType(id), .Variation = variation});
}

} // namespace tarnix
