/*
 * Turns a card's database row into the texts, picture addresses and figures that stay the same
 * while the card is trained. The initializer takes what can be read straight from the row, then
 * the lists are derived from it, the technique names from the open techniques found before. Texts
 * are translated during the call, so a profile keeps the language it was made in.
 */
#include "player_screens/CardProfile.h"

#include "data/Nationality.h"
#include "data/PlayingStyle.h"
#include "data/Technique.h"
#include "platform/Terms.h"

#include <QLocale>

namespace tarnix {
namespace {

// The pointers lead into the given table, which must outlive the result because the profile keeps
// them.
std::vector<const Technique*> OpenTechniques(
    std::span<const Technique> techniques, const Player& player, bool byAbility)
{
    std::vector<const Technique*> open;
    for (const Technique& technique : techniques) {
        if (technique.IsOpenTo(player, byAbility)) {
            open.push_back(&technique);
        }
    }
    return open;
}

QStringList Names(const std::vector<const Technique*>& techniques)
{
    QStringList names;
    for (const Technique* technique : techniques) {
        names.append(Term(technique->term));
    }
    return names;
}

} // namespace

QString Grouped(int number)
{
    // The C locale writes numbers without separators, so English stands in for it: 1234567 becomes
    // 1,234,567.
    return (QLocale() == QLocale::c() ? QLocale(QLocale::English) : QLocale()).toString(number);
}

CardProfile CardProfile::Of(const Player& player, const UrlHelper& urls, bool byAbility)
{
    const int accuracy = player.abilities[Ability::WeakFootAccuracy];
    // The entries of traits and traitBands must stay in the same order, as they are matched by
    // position. A StrongerFoot other than 0 or 1 gives an empty text.
    CardProfile profile {
        .playingStyle = PlayingStyle(player.PlayingStyles),
        .team = player.TeamName,
        .league = player.LeagueName,
        .nationality = Nationality(player.Country),
        .body = tr("%1cm %2kg Age %3").arg(player.Height).arg(player.Weight).arg(player.Age),
        .foot = QStringList {tr("Right foot"), tr("Left foot")}.value(player.StrongerFoot),
        .cost = Grouped(player.Cost),
        .potential = player.OverallPotential,
        .emblem = player.Club > 0 ? urls.GetTeamImageUrl(player.Club) : QUrl(),
        .leagueLogo = player.LeagueID > 0 ? urls.GetLeagueImageUrl(player.LeagueID) : QUrl(),
        .flag = urls.GetCountryImageUrl(player.Country),
        .hasBoost = player.BoostID > 0,
        .cardDetails = player.PlayerType <= CardType::Standard,
        .traits = {player.WeakFootUsage, accuracy, player.Form, player.InjuryResistance},
        .traitBands = {PlayerDisplay::FootStatColor(player.WeakFootUsage), PlayerDisplay::FootStatColor(accuracy),
            PlayerDisplay::FormStatColor(player.Form), PlayerDisplay::InjuryResStatColor(player.InjuryResistance)},
        .openDribbling = OpenTechniques(DribblingTechniques(), player, byAbility),
        .openShooting = OpenTechniques(ShootingTechniques(), player, byAbility),
    };
    profile.dribblingTechniques = Names(profile.openDribbling);
    profile.shootingTechniques = Names(profile.openShooting);
    for (const int proficiency : player.proficiencies.values) {
        // A value out of range is kept as 0 and not left out, so that the later ones hold their
        // positions.
        profile.proficiencies.append(proficiency >= 0 && proficiency <= fullProficiency ? proficiency : 0);
    }
    for (const Skill skill : EnumArray<Skill>::Keys()) {
        if (!IsStyle(skill) && player.Has(skill)) {
            profile.skills.append(SkillName(skill));
        }
    }
    // Sorted by translated name, so the order differs between languages.
    profile.skills.sort();
    return profile;
}

} // namespace tarnix
