/*
 * Turns one card and the training chosen for it into the profile, face and figures that the QML
 * scene binds to. A control that trains the card writes its choice into training and ends in
 * Recompute, which derives the figures again and signals. Refresh starts one step further back and
 * rebuilds the profile and face before it recomputes. Stored stats are laid over the figures
 * without touching training, so the next recompute removes them. Dimming runs beside this as a
 * timed task with its own signal.
 */
#include "player_screens/PlayerPotentials.h"

#include "platform/device/DeviceServices.h"

namespace tarnix {

using namespace std::chrono_literals;

PlayerPotentials::PlayerPotentials(const CardContext& context, Kind kind)
    : context(context)
    , kind(kind)
    , colourTimer(context.loop)
{
    connect(&context.game, &GameSettings::gameModeChanged, this, &PlayerPotentials::Refresh);
    connect(&context.localization, &LocalizationController::changed, this, &PlayerPotentials::Refresh);
    // Clear also gives dimmed its full length, which Highlight relies on when it writes through
    // dimmed.begin().
    Clear();
}

int PlayerPotentials::GroupCount() const
{
    return static_cast<int>(kind == Kind::PlayerScreen ? Allocation::Keys().size() : abilityGroups.size());
}

void PlayerPotentials::FocusPlayer(Player card, const PlayerRequest& start)
{
    // The boost is looked up first because the card is moved away when the training is built.
    const Abilities boost = context.boosts.GetBoosterValues(card.BoostID);
    filled = true;
    training = CardTraining(std::move(card), boost);
    training.useFamiliarity = kind == Kind::PlayerScreen;
    training.tps = start.tps;
    training.position = start.autoAllocatePosition.value_or(training.position);
    training.SetLevel(start.atLevelCap ? training.HighestLevel() : 1);
    Allocation allocation = start.allocation;
    // Increments for groups beyond GroupCount are dropped, or a comparison side would spend points
    // on groups that have no slider there.
    std::fill(allocation.values.begin() + GroupCount(), allocation.values.end(), 0);
    training.points.SetAllPotentialButtons(allocation);

    positionChosen = start.autoAllocatePosition.has_value();
    openGroup = -1;
    colourTimer.StopAll();
    Undim();
    Refresh();
}

void PlayerPotentials::ShowTechnique(bool shooting, int position)
{
    const auto& open = shooting ? profile.openShooting : profile.openDribbling;
    if (position >= 0 && position < std::ssize(open)) {
        emit techniqueWanted(*open[position]);
    }
}

void PlayerPotentials::Clear()
{
    filled = false;
    training = CardTraining();
    openGroup = -1;
    Undim();
    Refresh();
}

void PlayerPotentials::Refresh()
{
    profile = CardProfile::Of(training.Card(), context.urls, kind == Kind::PlayerScreen);
    face = filled ? context.FaceOf(training.Card(), kind == Kind::ComparisonSide) : CardFace();
    if (filled && kind == Kind::ComparisonSide) {
        face.face = context.urls.GetPlayerImageUrl(training.Card().PlayerID, true, CardType::Standard);
    }
    // The face is notified by figuresChanged, so bindings read it again after Recompute has set
    // its overall.
    emit cardChanged();
    Recompute();
}

void PlayerPotentials::Recompute()
{
    figures = CardFigures::Of(training, context.game.Mode());
    face.overall = figures.overall;
    showsMaxStats = false;
    emit figuresChanged();
}

void PlayerPotentials::OnSliderValueChange()
{
    // An empty side still recomputes but gives no haptic pulse.
    if (filled) {
        context.haptics.Pulse();
    }
    Recompute();
}

void PlayerPotentials::SetLevel(int level)
{
    training.SetLevel(level);
    OnSliderValueChange();
}

void PlayerPotentials::ShowSlider(int group)
{
    // Asking for the open group closes it, and so does a group out of range: with 2 open,
    // ShowSlider(2) and ShowSlider(-1) both give -1, while ShowSlider(5) moves to 5.
    openGroup = group != openGroup && group >= 0 && group < GroupCount() ? group : -1;
    if (openGroup >= 0) {
        colourTimer.Restart(Highlight(static_cast<TrainingGroup>(group)));
    } else {
        Undim();
    }
}

void PlayerPotentials::SetGroup(int group, int increments)
{
    if (group >= 0 && group < GroupCount()) {
        training.points.SetSliderGuarded(static_cast<TrainingGroup>(group), increments);
        OnSliderValueChange();
        // Restarting replaces the wait begun by the previous move, so a drag keeps the group lit
        // until two seconds after its last step.
        colourTimer.Restart(Highlight(static_cast<TrainingGroup>(group)));
    }
}

void PlayerPotentials::MaxLevelButton(bool allowReset)
{
    if (training.points.GetRemainingPoints() >= 1) {
        training.MaxOut();
        OnSliderValueChange();
    } else if (allowReset) {
        ResetMaxLevelButton();
    }
}

void PlayerPotentials::ResetMaxLevelButton()
{
    training.points.ResetSliders();
    OnSliderValueChange();
}

void PlayerPotentials::SetCustomLevelCap(const QString& levelCapStr)
{
    bool valid = false;
    // Text that is not a whole number leaves the cap as it was. A number is clamped by the
    // training, so "999" becomes 150.
    if (const int cap = levelCapStr.toInt(&valid); valid) {
        training.SetCustomLevelCap(cap);
        OnSliderValueChange();
    }
}

void PlayerPotentials::ChangeRegisteredPosition(int position)
{
    // The position has to be set before MaxOut, which spends the points for training.position.
    training.position = static_cast<Position>(position);
    positionChosen = true;
    // A comparison side keeps the points that it has spent.
    if (kind == Kind::PlayerScreen) {
        training.points.ResetSliders();
    }
    training.MaxOut();
    OnSliderValueChange();
}

void PlayerPotentials::SetCondition(int index)
{
    training.condition = static_cast<ConditionChoice>(index);
    Recompute();
}

void PlayerPotentials::ResetPlayerFormDropdown()
{
    if (training.condition != ConditionChoice::C) {
        SetCondition(static_cast<int>(ConditionChoice::C));
    }
}

// The resets come first because the form is computed from training. They also recompute the
// figures, so the screen and the returned card agree. The special boost is left as the user set
// it.
Player PlayerPotentials::TrainedCard()
{
    UpdateTPSStats(neutralTps);
    ResetPlayerFormDropdown();
    Player trained = training.Card();
    const Abilities shown = training.Form().stats;
    for (const Ability ability : allAbilities) {
        trained.abilities[ability] = shown[ability];
    }
    trained.playstyles = training.Playstyles();
    const Allocation spent = training.points.GetAllPotentialButtonValues();
    // Groups outside abilityGroups keep the allocation that the card came with.
    for (const TrainingGroup group : abilityGroups) {
        trained.allocation[group] = spent[group];
    }
    return trained;
}

void PlayerPotentials::ToggleTPSBoost(bool on)
{
    UpdateTPSStats(on ? highestTps : neutralTps);
}

void PlayerPotentials::UpdateTPSStats(int tps)
{
    training.tps = tps;
    OnSliderValueChange();
}

void PlayerPotentials::ToggleSpecialBoost(bool on)
{
    training.boosted = on;
    OnSliderValueChange();
}

void PlayerPotentials::ShowStoredStats(bool atCap)
{
    const Player& card = training.Card();
    Abilities stored = atCap ? card.maxAbilities : card.abilities;
    // Weak foot accuracy comes from the card's level-1 values even when the max stats are shown.
    stored[Ability::WeakFootAccuracy] = card.abilities[Ability::WeakFootAccuracy];
    figures.SetStats(stored);
    // Stored stats are rated at the registered position, whatever position the user has chosen for
    // training.
    face.overall = figures.overall = Overall(stored, card.RegisteredPosition, card.Height);
    showsMaxStats = atCap;
    emit figuresChanged();
}

Task<> PlayerPotentials::Highlight(TrainingGroup group)
{
    std::ranges::transform(
        displayedAbilities, dimmed.begin(), [group](Ability ability) { return !Raises(group, ability); });
    emit highlightChanged();
    co_await Wait(2s);
    Undim();
}

void PlayerPotentials::Undim()
{
    dimmed.fill(false, displayedAbilities.size());
    emit highlightChanged();
}

} // namespace tarnix
