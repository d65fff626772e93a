/*
 * Turns a player record into the texts, numbers and image addresses that a card displays. `Of`
 * does it in one pass, and the options decide which abilities are ranked and whether the extras of
 * a featured group are filled in. Terms are translated during the call, so a finished item keeps
 * its language and has to be built again after a change.
 */
#include "content/grid/internal/MyGridItemModel.h"

#include "data/PlayingStyle.h"
#include "platform/Terms.h"
#include "player_screens/CardNames.h"
#include "player_screens/Charts.h"

#include <QLocale>

namespace tarnix {
namespace {

QString Line(int value, const QString& name)
{
    return QString::number(value) + ' ' + name;
}

// Groups without points are skipped: 4, 0 and 6 points give two lines. A trending card gets an
// empty text whatever its points.
QString Progression(const Player& player)
{
    const QStringList names = CardNames::GroupNames();
    QStringList lines;
    for (const TrainingGroup group : abilityGroups) {
        if (player.PlayerType != CardType::Trending && player.maxAllocation[group] > 0) {
            lines.append(Line(player.maxAllocation[group], names[static_cast<int>(group)]));
        }
    }
    return lines.join('\n');
}

} // namespace

MyGridItemModel MyGridItemModel::Of(const Player& player, const CardOptions& options, const CardContext& context)
{
    MyGridItemModel item;
    item.face = context.FaceOf(player, !options.featured);
    item.face.stars = PlayerDisplay::StarCount(player.Overall, 0);
    item.playingStyle = PlayingStyle(player.PlayingStyles);
    item.levelCap = QString("Lv %1").arg(player.LevelCap);
    item.potential = player.OverallPotential;
    // `StrongerFoot` is the index, 0 for right and 1 for left; `value` yields an empty string for
    // any other number.
    item.foot
        = QStringList {Term(QT_TRANSLATE_NOOP("Term", "Right foot")), Term(QT_TRANSLATE_NOOP("Term", "Left foot"))}
              .value(player.StrongerFoot);
    item.details = QStringList {Line(player.Height, Term(QT_TRANSLATE_NOOP("Term", "Height"))),
        Line(player.Weight, Term(QT_TRANSLATE_NOOP("Term", "Weight"))),
        Line(player.Age, Term(QT_TRANSLATE_NOOP("Term", "Age")))}
                       .join(" · ");
    // Default options bring back group separators where the default locale omits them, so 1500000
    // reads 1,500,000 in English. Only this copy is changed.
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    item.price = player.Cost != 0 ? locale.toString(player.Cost) : QString();

    const Abilities& abilities = options.maxStats ? player.maxAbilities : player.abilities;
    auto ranked = allAbilities;
    // A stable sort leaves equal abilities in the order of `allAbilities`, so ties don't make the
    // chosen six vary.
    std::ranges::stable_sort(ranked, std::greater(), [&](Ability ability) { return abilities[ability]; });
    for (std::size_t rank = 0; rank < keyStatCount; ++rank) {
        item.keyStatNames.at(rank) = AbilityName(ranked.at(rank));
        item.keyStatValues.at(rank) = abilities[ranked.at(rank)];
    }

    for (const int proficiency : player.proficiencies.values) {
        // Only 1 and full proficiency are passed on; a value in between becomes 0. Each position
        // keeps its place, so the index is still the code.
        item.proficiencies.append(proficiency == 1 || proficiency == fullProficiency ? proficiency : 0);
    }

    if (options.featured) {
        item.progression = Progression(player);
        item.radar = SetRadarChartValues(abilities);
        // Relies on the order of `CardType`: types declared from `Featured` onwards get no
        // emblems.
        if (player.PlayerType < CardType::Featured) {
            for (const QUrl& emblem : {context.urls.GetLeagueImageUrl(player.LeagueID),
                     context.urls.GetTeamImageUrl(player.Club), context.urls.GetCountryImageUrl(player.Country)}) {
                item.emblems.append(emblem.toString());
            }
        }
    }
    return item;
}

} // namespace tarnix
