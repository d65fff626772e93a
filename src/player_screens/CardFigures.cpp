/*
 * Computes the figures shown for a card from its current training. `Of` derives them all in one
 * pass and returns a plain value, so a changed choice needs a new call; `SetStats` can replace the
 * abilities alone.
 */
#include "player_screens/CardFigures.h"

#include "platform/RichText.h"
#include "player_screens/CardProfile.h"
#include "player_screens/Charts.h"
#include "ratings/InspireScript.h"

namespace tarnix {
namespace {

template<class Array>
QList<int> ListOf(const Array& array)
{
    return QList<int>(array.values.begin(), array.values.end());
}

// Zero experience leaves the number blank but keeps the label, as in "lvl 1-1:".
QString ExperienceLine(int from, int to, int experience)
{
    return RichText("<b>lvl {0}-{1}:</b>   {2}",
        {QString::number(from), QString::number(to), experience != 0 ? Grouped(experience) : QString()});
}

} // namespace

CardFigures CardFigures::Of(const CardTraining& training, GameMode mode)
{
    const Player& card = training.Card();
    const PlayerForm form = training.Form();
    // A copy, so resetting its sliders leaves the training's own points as they are.
    ProgressPointsController unspent = training.points;
    unspent.ResetSliders();
    // `inspire` follows the order of `CardNames::InspireNames`. `levelCap` counts one level for
    // every two points on top of level 1: 60 points give 31, and so do 61.
    CardFigures figures {
        .overall = form.overall,
        .overalls = ListOf(form.overalls),
        .radar = SetRadarChartValues(form.stats),
        .inspire = {DribbleThroughInspire(card, form.stats), LowPassInspire(card, form.stats),
            LoftedPassInspire(card, form.stats)},
        .playstyles = ListOf(training.Playstyles()),
        .increments = ListOf(training.points.GetAllPotentialButtonValues()),
        .mostIncrements = unspent.SliderLimit(TrainingGroup::Shooting),
        .points = training.points.ProgressPointsText(),
        .resettable = training.points.GetRemainingPoints() <= 0,
        .level = training.Level(),
        .highestLevel = training.HighestLevel(),
        .levelCap = training.points.GetMaxPoints() / 2 + 1,
        .contractCost = training.ContractCost(mode),
        .condition = static_cast<int>(training.condition),
        .tps = training.tps,
        .boosted = training.boosted,
        .position = static_cast<int>(training.position),
    };
    figures.SetStats(form.stats);
    // Below 1 the card has no levels, and both lines stay empty.
    if (card.LevelCap >= 1) {
        const Experience experience = training.ExperienceAtLevel();
        figures.experienceGathered = ExperienceLine(1, figures.level, experience.gathered);
        figures.experienceNeeded = ExperienceLine(figures.level, figures.highestLevel, experience.needed);
    }
    return figures;
}

void CardFigures::SetStats(const Abilities& abilities)
{
    // Without this a second call would append to the old values.
    stats.clear();
    for (const Ability ability : displayedAbilities) {
        stats.append(abilities[ability]);
    }
}

} // namespace tarnix
